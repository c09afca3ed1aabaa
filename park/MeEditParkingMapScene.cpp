/*
 * Builds the park editor's view from a layout copy: the map with its buildings, and a car object
 * for each saved position that can be resolved. OnShow loads the map before the cars, because
 * PlaceCar takes a starting pose from the map's script. The cars are kept in carGuidObjs by id,
 * through which SetUIEditType puts them back to their saved poses and GetCarByGDCar picks one to
 * drive. Cars are placed with their CarController off, and GetCarByGDCar is what turns one on.
 */
#include "park/MeEditParkingMapScene.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "park/DragScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/NewBianJiMapData.h"
#include "park/ParkSceneTools.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/NoCanSave.h"
#include "race/ObstacaleController.h"
#include "race/RaceModel.h"
#include "race/StageController.h"
#include "ui/framework/IPanel.h"

void MeEditParkingMapScene::OnShow(GameApplication* g, std::shared_ptr<NewBianJiMapData> data)
{
    game = g;
    bianjiMapData = std::move(data);
    LoadMap();
    LoadCars();
}

void MeEditParkingMapScene::LoadMap()
{
    if (mapPrefab) {
        engine::Destroy(mapPrefab.Get());
    }
    // The references are cleared before the checks below, so a load that stops early leaves
    // nothing pointing at the old map.
    mapPrefab = nullptr;
    mapScript = nullptr;
    building = nullptr;
    const auto row = bianjiMapData ? bianjiMapData->Data() : nullptr;
    if (!row) {
        engine::LogError("the park editor's copy has no layout row; nothing to show");
        return;
    }
    engine::GameObject* map = ParkSceneTools::Place(game, row->GetPrefab(), GetTransform());
    if (!map) {
        return;
    }
    mapPrefab = map;
    mapScript = map->GetComponent<StageController>();
    // Only the map's first target is set up here, and a map without targets is accepted.
    if (mapScript && !mapScript->targets.empty() && mapScript->targets.front()) {
        mapScript->targets.front()->UpdateStatus(game, CarspotState::Target, false);
    }
    building = map->AddComponent<MeParkingMapBuildingController>();
    building->SetData(game, false);
}

void MeEditParkingMapScene::LoadCars()
{
    // The old cars go before the data is checked, so a null copy leaves the editor without cars
    // and a repeated call starts afresh.
    for (auto& [id, obj] : carGuidObjs) {
        if (obj) {
            engine::Destroy(obj.Get());
        }
    }
    carGuidObjs.clear();
    if (!bianjiMapData) {
        return;
    }
    for (const auto& entry : bianjiMapData->carPosList) {
        if (entry) {
            PlaceCar(*entry);
        }
    }
}

void MeEditParkingMapScene::PlaceCar(const CarPosRotData& entry)
{
    // An entry needs a config row, a car the player owns and a cached prefab. If one is absent
    // this car is skipped and the others are still placed.
    const auto row = CarDataProvider::GetInstance().GetDataById(entry.carId);
    if (!row) {
        return;
    }
    auto car = game && game->gameData ? game->gameData->GetCarById(entry.carGuid) : nullptr;
    if (!car) {
        engine::LogWarningF("park car {} is not among the player's cars; not placed in the editor", entry.carGuid);
        return;
    }
    auto t = ParkSceneTools::Cached(game, row->PrefabUrl());
    if (!t) {
        return;
    }
    engine::GameObject* obj = engine::Instantiate(*t, GetTransform(), false);
    // This world pose holds only during the setup that follows; the saved local pose replaces it
    // at the end of the method.
    if (mapScript && mapScript->initPoint) {
        obj->GetTransform()->SetPosition(mapScript->initPoint->GetTransform()->Position());
        obj->GetTransform()->SetRotation(mapScript->initPoint->GetTransform()->Rotation());
    }
    auto* drive = obj->GetComponent<CarController>();
    if (drive) {
        drive->gDCar = car;
    }
    ParkSceneTools::SetTag(obj, "Car");
    if (auto* look = obj->GetComponent<CarMaterials>()) {
        look->SetData(game, car);
    }
    if (drive) {
        // Without a current race both arguments are null. The controller is switched off after
        // binding, so the car starts out undriven.
        auto race = game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
        drive->BindModel(race, race ? race->RaceCar : nullptr);
        drive->SetEnabled(false);
    }
    // Saved poses are relative to this scene's transform, the car's parent, so they are written as
    // local values.
    obj->GetTransform()->SetLocalPosition(entry.pos);
    obj->GetTransform()->SetLocalEulerAngles(entry.rot);
    obj->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    obj->SetActive(true);
    if (!carGuidObjs.count(entry.carGuid)) {
        carGuidObjs[entry.carGuid] = obj;
    }
}

void MeEditParkingMapScene::SetBianJi()
{
    auto race = game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
    // The search covers what is under this object at the time of the call, so the map and cars
    // have to be loaded first; anything placed later keeps its own settings.
    for (ObstacaleController* obstacle : GetComponentsInChildren<ObstacaleController>(true)) {
        obstacle->mtype = RaceUIType::BianJi;
        obstacle->raceModel = race;
    }
    for (NoCanSave* zone : GetComponentsInChildren<NoCanSave>(true)) {
        zone->isInitPoint = true;
    }
}

void MeEditParkingMapScene::ShowLight()
{
    if (IsInitLight) {
        return;
    }
    // The flag is set before placing, so the light is requested once however often this is called.
    IsInitLight = true;
    if (engine::GameObject* light = ParkSceneTools::Place(game, ParkSceneTools::LightKey, GetTransform())) {
        light->SetName("light_uiplay");
    }
}

void MeEditParkingMapScene::SetUIEditType(UIEditType type, const engine::Vector3& pos, bool isChangePos)
{
    enumUIEditType = type;
    // Going into race editing only records the mode; the camera and the cars stay as they are.
    // Every other mode resets them below.
    if (type == UIEditType::EditRace) {
        return;
    }
    if (isChangePos && dragScene) {
        DragScene* rig = dragScene.Get();
        // A point outside the ground bounds is pulled to the edge: x 120 with maxPosX 100 becomes
        // 100. The widened bounds of a low camera are not used here.
        const engine::Vector3 clamped(std::clamp(pos.x, rig->minPosX, rig->maxPosX), pos.y,
                                      std::clamp(pos.z, rig->minPosZ, rig->maxPosZ));
        rig->changeCameraPos(clamped);
        // Moves the rig at once instead of letting it ease there. changeCameraPos has stored the
        // same point as the drag origin, so with no glide left MoveStep keeps the rig in place.
        rig->GetTransform()->SetLocalPosition(clamped);
    }
    if (CameraPH) {
        // Returns CameraPH to its parent's origin with fixed angles, whatever pose it had before.
        CameraPH->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        CameraPH->GetTransform()->SetLocalEulerAngles({70.0f, 90.0f, 0.0f});
    }
    for (auto& [id, obj] : carGuidObjs) {
        if (!obj) {
            continue;
        }
        if (auto* drive = obj->GetComponent<CarController>()) {
            drive->SetEnabled(false);
        }
        // Puts a car that was driven back to its saved pose. A car without an entry is switched
        // off but stays where it is.
        if (auto entry = bianjiMapData ? bianjiMapData->GetCarPosRotData(id) : nullptr) {
            obj->GetTransform()->SetLocalPosition(entry->pos);
            obj->GetTransform()->SetLocalEulerAngles(entry->rot);
        }
    }
}

CarController* MeEditParkingMapScene::GetCarByGDCar(const std::shared_ptr<GDCar>& car)
{
    // One pass both finds the car and switches the others off, so it does not stop at the match.
    // With ids 3, 5 and 8 and car 5, only 5 ends up enabled. A null car disables them all and
    // returns null.
    CarController* found = nullptr;
    for (auto& [id, obj] : carGuidObjs) {
        if (!obj) {
            continue;
        }
        auto* drive = obj->GetComponent<CarController>();
        if (!drive) {
            continue;
        }
        const bool match = car && id == car->Id;
        drive->SetEnabled(match);
        if (match) {
            found = drive;
        }
    }
    return found;
}
