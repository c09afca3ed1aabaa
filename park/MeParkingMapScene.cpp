/*
 * Builds the player's park in the scene from the stored park data and keeps it in step with hub
 * events. OnShow loads the map, then the cars, then subscribes; OnHide and OnDestroy unsubscribe.
 * LoadMap refreshes gDParkingMap, the map and the slot controller, and LoadCars reads the cars
 * from that same gDParkingMap, so the map is loaded first. The placed cars are tracked in
 * carGuidObjs by car id, which moving, selecting and removing a car rely on. Events then either
 * rebuild everything, rebuild the cars or touch a single car or slot.
 */
#include "park/MeParkingMapScene.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/TransData.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/NoCanSave.h"
#include "race/StageController.h"
#include "park/DragScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/ParkSceneTools.h"
#include "park/ParkingMapBuilding.h"
#include "park/UICarModel.h"
#include "park/UIMapEditScene.h"
#include "ui/framework/GUIManager.h"

namespace {

std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

}  // namespace

void MeParkingMapScene::OnShow(GameApplication* g, std::function<void()> callback)
{
    game = g;
    voidDelegate = std::move(callback);
    auto player = PlayerOf(game);
    gDParkingMap = player ? player->ParkingMap : nullptr;
    LoadMap();
    LoadCars();
    // Runs after both loads, so it also reaches the zones that came with the map and cars just
    // placed. Only the NoCanSave components are destroyed, not the objects that carry them.
    for (NoCanSave* zone : GetComponentsInChildren<NoCanSave>(true)) {
        engine::Destroy(zone);
    }
    // OnShow may run again while the scene is shown; the flag keeps the handler registered once,
    // so an event is not handled twice.
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &MeParkingMapScene::OnEventChanged);
        subscribed_ = true;
    }
}

void MeParkingMapScene::OnHide()
{
    // The same flag lets OnDestroy call this after an earlier OnHide without removing the handler
    // a second time.
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &MeParkingMapScene::OnEventChanged);
        subscribed_ = false;
    }
}

void MeParkingMapScene::OnDestroy() { OnHide(); }

engine::GameObject* MeParkingMapScene::MapInstance() const
{
    StageController* map = mapScript.Get();
    return map ? map->GetGameObject() : nullptr;
}

void MeParkingMapScene::LoadMap()
{
    if (engine::GameObject* old = MapInstance()) {
        engine::Destroy(old);
    }
    // Cleared before the early returns below, so after a failed load neither reference points at
    // the map just destroyed and slot events are ignored.
    mapScript = nullptr;
    buildingScript = nullptr;
    auto player = PlayerOf(game);
    // Read again on each load, because the player may hold another park object than at the last
    // one; LoadCars then uses this field.
    gDParkingMap = player ? player->ParkingMap : nullptr;
    const auto row = gDParkingMap ? gDParkingMap->Data() : nullptr;
    if (!row) {
        engine::LogError("the player's park has no layout row; nothing to show");
        return;
    }
    engine::GameObject* map = ParkSceneTools::Place(game, row->GetPrefab(), GetTransform());
    if (!map) {
        return;
    }
    mapScript = map->GetComponent<StageController>();
    if (mapScript && !mapScript->targets.empty() && mapScript->targets.front()) {
        mapScript->targets.front()->UpdateStatus(game, CarspotState::Target, false);
    }
    buildingScript = map->AddComponent<MeParkingMapBuildingController>();
    buildingScript->SetData(game, true);
}

void MeParkingMapScene::LoadCars()
{
    for (auto& [id, obj] : carGuidObjs) {
        if (obj) {
            engine::Destroy(obj.Get());
        }
    }
    // Emptied before the data is checked: when park or game data is missing, the old cars are gone
    // and none replace them.
    carGuidObjs.clear();
    if (!gDParkingMap || !gDParkingMap->Cars || !game || !game->gameData) {
        return;
    }
    for (const auto& [id, parked] : *gDParkingMap->Cars) {
        auto car = game->gameData->GetCarById(id);
        if (!car) {
            // A record the server keeps for a car the player no longer has: nothing to place.
            engine::LogWarningF("park car {} is not among the player's cars; not placed", id);
            continue;
        }
        // A car with a null park record is still shown, at the scene's origin without rotation.
        PlaceCar(car, parked ? ConfigDataTool::GetVecter3(parked->Position) : engine::Vector3(0.0f),
                 parked ? ConfigDataTool::GetVecter3(parked->Rotation) : engine::Vector3(0.0f));
    }
}

// Creates one car object from its template's prefab and returns it, or null when the template row
// or the prefab is not available. The pose is local to this scene's transform, the same space that
// ChangedCarPosRot writes and OnCarsAdd reads back for saving.
engine::GameObject* MeParkingMapScene::PlaceCar(const std::shared_ptr<GDCar>& car, const engine::Vector3& pos,
                                                const engine::Vector3& rot)
{
    const auto row = car ? CarDataProvider::GetInstance().GetDataById(car->TemplateId) : nullptr;
    if (!row) {
        return nullptr;
    }
    auto t = ParkSceneTools::Cached(game, row->PrefabUrl());
    if (!t) {
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(*t, GetTransform(), false);
    engine::Transform* tr = obj->GetTransform();
    tr->SetLocalPosition(pos);
    tr->SetLocalEulerAngles(rot);
    tr->SetLocalScale(engine::Vector3(1.0f));
    obj->SetActive(true);
    obj->SetName(std::to_string(row->Id));
    if (auto* look = obj->GetComponent<CarMaterials>()) {
        look->SetData(game, row);
    }
    if (auto* drive = obj->GetComponent<CarController>()) {
        // Cars in this view are parked, so their driving component is switched off as soon as they
        // are placed.
        drive->SetEnabled(false);
    }
    obj->AddComponent<UICarModel>()->OnShow(game, car);
    if (!carGuidObjs.count(car->Id)) {
        carGuidObjs[car->Id] = obj;
    }
    return obj;
}

// Moves the cars already placed to their stored poses without rebuilding them. Cars without an
// object or a park record stay where they are.
void MeParkingMapScene::ChangedCarPosRot()
{
    if (!gDParkingMap || !gDParkingMap->Cars) {
        return;
    }
    for (const auto& [id, parked] : *gDParkingMap->Cars) {
        const auto it = carGuidObjs.find(id);
        if (it == carGuidObjs.end() || !it->second || !parked) {
            continue;
        }
        it->second->GetTransform()->SetLocalPosition(ConfigDataTool::GetVecter3(parked->Position));
        it->second->GetTransform()->SetLocalEulerAngles(ConfigDataTool::GetVecter3(parked->Rotation));
    }
}

// Walks the new-car places in list order and returns the transform data of the first whose spot
// holds no car. Places without a CarspotController are passed over, and null means that no place
// is free or no map is loaded.
std::shared_ptr<TransData> MeParkingMapScene::GetAddNewCarPosAndRot()
{
    ParkingMapBuilding* layout = buildingScript ? buildingScript->script.Get() : nullptr;
    if (!layout) {
        return nullptr;
    }
    for (const auto& place : layout->newCarCarspots) {
        if (!place) {
            continue;
        }
        auto* spot = place->GetComponent<CarspotController>();
        if (spot && !spot->IsHaveCar) {
            return std::make_shared<TransData>(*place);
        }
    }
    return nullptr;
}

void MeParkingMapScene::BuyCarSucc(const std::string& carId)
{
    // Comes first because SelectCar looks only in carGuidObjs, where placing the car enters it.
    OnCarsAdd(carId);
    SelectCar(carId);
}

// Places the car at its stored pose, lets changeCarPos adjust it and sends the resulting pose to
// the server. The car needs both a park record and an entity among the player's cars, otherwise
// nothing is placed or sent.
void MeParkingMapScene::OnCarsAdd(const std::string& carId)
{
    engine::LogErrorF("【买车成功，第一步】，准备同步坐标{}", carId);
    auto player = PlayerOf(game);
    const auto* parked = player && player->ParkingMap && player->ParkingMap->Cars ? player->ParkingMap->Cars->Find(carId)
                                                                                 : nullptr;
    auto car = game && game->gameData ? game->gameData->GetCarById(carId) : nullptr;
    // Two checks on the record: parked is null when the park has no entry for the id, *parked when
    // the entry holds no record.
    if (!parked || !*parked || !car) {
        engine::LogWarningF("bought car {} is not in the player's park or cars; not placed", carId);
        return;
    }
    engine::GameObject* obj =
        PlaceCar(car, ConfigDataTool::GetVecter3((*parked)->Position), ConfigDataTool::GetVecter3((*parked)->Rotation));
    if (!obj) {
        return;
    }
    if (auto* drive = obj->GetComponent<CarController>()) {
        drive->changeCarPos();
    }
    auto positions = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    auto rotations = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    // Read from the transform after changeCarPos, so a pose changed there is the one that gets
    // saved, not the one the car was placed with.
    positions->Put(carId, ConfigDataTool::GetGDVecter3(obj->GetTransform()->LocalPosition()));
    rotations->Put(carId, ConfigDataTool::GetGDVecter3(obj->GetTransform()->LocalEulerAngles()));
    // The callbacks capture the application and the id rather than this, since the answer can
    // arrive after the scene has been destroyed.
    GameApplication* app = game;
    player->RequestSaveParkingMap(positions, rotations, true)
        .Then([carId](const auto&) { engine::LogErrorF("【买车成功，第二步】，同步车的坐标成功！{}", carId); },
        [app](std::exception_ptr ex) {
            if (app && app->guiManager) {
                app->guiManager->CommonNetworkErrorHandler(ex);
            }
        });
}

void MeParkingMapScene::OnCarsRemove(const std::string& carId)
{
    const auto it = carGuidObjs.find(carId);
    if (it == carGuidObjs.end()) {
        return;
    }
    // The object may already be gone while its entry remains; the entry is erased in both cases.
    if (it->second) {
        engine::Destroy(it->second.Get());
    }
    carGuidObjs.erase(it);
}

// Passes through all the cars so that the previous highlight goes off as the new one comes on. An
// id that matches no placed car therefore clears the selection, and the drag scene is not told.
void MeParkingMapScene::SelectCar(const std::string& carId)
{
    engine::GameObject* selected = nullptr;
    for (auto& [id, obj] : carGuidObjs) {
        if (!obj) {
            continue;
        }
        if (auto* look = obj->GetComponent<CarMaterials>()) {
            look->Select(id == carId);
        }
        if (id == carId) {
            selected = obj.Get();
        }
    }
    UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
    if (selected && scene && scene->dragScene) {
        scene->dragScene->stopUpdata(selected);
    }
}

void MeParkingMapScene::UpdateMap()
{
    LoadMap();
    LoadCars();
}

void MeParkingMapScene::OnEventChanged(IEventType kind, const std::any& payload)
{
    switch (kind) {
    case IEventType::CarChangedSucc:
        LoadCars();
        break;
    case IEventType::CarDelSucc:
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so such an event is ignored.
        if (const auto* id = std::any_cast<std::string>(&payload)) {
            OnCarsRemove(*id);
        }
        break;
    case IEventType::KuoJianMapSucc:
    case IEventType::ChangedMapSucc:
        LoadMap();
        LoadCars();
        // Called after both loads, so the listener finds the new map and cars in place.
        if (voidDelegate) {
            voidDelegate();
        }
        break;
    case IEventType::ClickCarInUIMain: {
        const auto* car = std::any_cast<std::shared_ptr<GDCar>>(&payload);
        SelectCar(car && *car ? (*car)->Id : std::string());
        break;
    }
    case IEventType::BuildingAdd:
    case IEventType::BuildingDestory:
    case IEventType::BuildingLevelUp:
        if (const auto* slot = std::any_cast<ItemNumData>(&payload); slot && buildingScript) {
            // The payload's id carries the building type and its num the slot number, in the order
            // UpdateItem takes them.
            buildingScript->UpdateItem(slot->id, slot->num);
        }
        break;
    default:
        break;
    }
}
