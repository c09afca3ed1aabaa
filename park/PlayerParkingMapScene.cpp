/*
 * Builds a view of a challenge's park: one light, the map with its recorded buildings, and the
 * recorded cars. OnShow may be called again with another challenge; the light is requested once,
 * while the map and cars are torn down and rebuilt. The light arrives later through a coroutine,
 * whereas LoadMap and LoadCars finish within the call and use templates that must already be
 * loaded. OnReadyRotCam reads the camera point from the map, so it needs LoadMap to have run.
 */
#include "park/PlayerParkingMapScene.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "park/ParkSceneTools.h"
#include "park/PlayerParkingMapBuildingController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/StageController.h"
#include "ui/framework/IPanel.h"

void PlayerParkingMapScene::OnShow(GameApplication* g, std::shared_ptr<GDChallenge> challenge)
{
    game = g;
    challengeData = std::move(challenge);
    // The flag is raised before the coroutine starts, so a second OnShow during the load does not
    // add another light.
    if (!IsInitLight) {
        IsInitLight = true;
        StartCoroutine(LoadLight());
    }
    LoadMap();
    LoadCars();
}

engine::Task PlayerParkingMapScene::LoadLight()
{
    if (!game || !game->assetsManager) {
        co_return;
    }
    auto load = game->assetsManager->LoadAsset<engine::Template>(std::string(ParkSceneTools::LightKey));
    co_await *load;
    if (!load->Result()) {
        engine::LogErrorF("the visited park's light {} could not be loaded", ParkSceneTools::LightKey);
        co_return;
    }
    // The parent is chosen after the load has finished, and the scene's own transform stands in
    // when lightParent is unset.
    engine::Transform* parent = lightParent ? lightParent.Get() : GetTransform();
    engine::GameObject* light = engine::Instantiate(*load->Result(), parent, false);
    ParkSceneTools::ResetUnder(light, parent);
    light->SetName("light_uiplay");
}

void PlayerParkingMapScene::LoadMap()
{
    if (mapPrefab) {
        engine::Destroy(mapPrefab.Get());
    }
    // Both references are cleared before the checks below, so an early return leaves none to the
    // previous map.
    mapPrefab = nullptr;
    map = nullptr;
    const auto& info = challengeData ? challengeData->MapInfo : nullptr;
    const auto row = info ? info->data() : nullptr;
    if (!row) {
        engine::LogError("the challenge records no park layout; nothing to show");
        return;
    }
    engine::Transform* container = StageContainer ? StageContainer.Get() : GetTransform();
    engine::GameObject* instance = ParkSceneTools::Place(game, row->GetPrefab(), container);
    if (!instance) {
        return;
    }
    mapPrefab = instance;
    map = instance->GetComponent<StageController>();
    // Only the first target is set to the Target state, and a map without targets skips this.
    if (map && !map->targets.empty() && map->targets.front()) {
        map->targets.front()->UpdateStatus(game, CarspotState::Target, false);
    }
    // The controller is added to the new instance, so it goes away with the map on the next load.
    instance->AddComponent<PlayerParkingMapBuildingController>()->SetData(game, challengeData);
}

void PlayerParkingMapScene::LoadCars()
{
    // The old cars are removed before the record is checked, so a challenge without cars leaves
    // the park empty.
    for (auto& car : carItems) {
        if (car) {
            engine::Destroy(car.Get());
        }
    }
    carItems.clear();
    const auto& info = challengeData ? challengeData->MapInfo : nullptr;
    if (!info || !info->Cars) {
        return;
    }
    // This is the container the map was placed in at local zero, so recorded car positions are
    // read in the map's own space.
    engine::Transform* container = StageContainer ? StageContainer.Get() : GetTransform();
    for (const auto& [index, car] : *info->Cars) {
        const auto row = car ? CarDataProvider::GetInstance().GetDataById(car->TemplateId) : nullptr;
        auto t = row ? ParkSceneTools::Cached(game, row->PrefabUrl()) : nullptr;
        // A car with an unknown template id or a prefab that is not loaded is skipped and the rest
        // go on. carItems can therefore be shorter than the record and must not be indexed by its
        // keys.
        if (!t) {
            continue;
        }
        engine::GameObject* obj = engine::Instantiate(*t, container, false);
        obj->GetTransform()->SetLocalPosition(ConfigDataTool::GetVecter3(car->Position));
        obj->GetTransform()->SetLocalEulerAngles(ConfigDataTool::GetVecter3(car->Rotation));
        obj->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
        ParkSceneTools::SetTag(obj, "Car");
        if (auto* look = obj->GetComponent<CarMaterials>()) {
            look->SetData(game, row);
        }
        // The cars are for show, so their driving component is switched off.
        if (auto* drive = obj->GetComponent<CarController>()) {
            drive->SetEnabled(false);
        }
        obj->SetActive(true);
        carItems.emplace_back(obj);
    }
}

void PlayerParkingMapScene::OnReadyRotCam()
{
    StageController* stage = map.Get();
    engine::GameObject* camPoint = stage && stage->camPoint ? stage->camPoint.Get() : nullptr;
    if (camPoint) {
        if (CamParent) {
            CamParent->GetTransform()->SetLocalPosition(camPoint->GetTransform()->LocalPosition());
        }
        // With a "Cam" child, the holder takes the camera point's position and Cam takes the
        // child's pose. A point without that child still moves the holder, but Cam falls through
        // to the zero pose below; without a point both go to zero.
        if (engine::Transform* cam = camPoint->GetTransform()->Find("Cam"); cam && Cam) {
            Cam->GetTransform()->SetLocalPosition(cam->LocalPosition());
            Cam->GetTransform()->SetLocalEulerAngles(cam->LocalEulerAngles());
            return;
        }
    } else if (CamParent) {
        CamParent->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    }
    if (Cam) {
        Cam->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        Cam->GetTransform()->SetLocalEulerAngles(engine::Vector3(0.0f));
    }
}
