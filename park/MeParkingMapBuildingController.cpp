/*
 * Sets up the building slots of a park map instance and refreshes them one at a time. SetData
 * takes the layout row of the player's park, has Init size the map's layout component from it,
 * then puts a slot controller on the slots of the three building kinds. UpdateItem and playETC
 * work through script, which Init sets, so they do nothing before that.
 */
#include "park/MeParkingMapBuildingController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "park/BuildingSlot.h"
#include "park/MeBuildingSlotController.h"
#include "park/ParkingMapBuilding.h"

bool MeParkingMapBuildingController::Init(const std::shared_ptr<MapEdit>& row)
{
    auto* layout = GetComponent<ParkingMapBuilding>();
    if (!layout) {
        layout = GetGameObject()->AddComponent<ParkingMapBuilding>();
    }
    // Set before the row is checked: without a row the layout is still initialised, with zero
    // counts, and SetData carries on with it.
    script = layout;
    const auto group = row ? row->GroupData() : nullptr;
    if (!group) {
        engine::LogErrorF("park map {} has no layout row", GetGameObject()->Name());
        layout->Init(0, 0, 0, 0);
        return false;
    }
    layout->Init(group->BuildingNum, group->BuildingTeshuNum, 1, group->CarNum);
    return true;
}

void MeParkingMapBuildingController::SetData(GameApplication* g, bool isMainScene)
{
    game = g;
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    Init(player && player->ParkingMap ? player->ParkingMap->Data() : nullptr);
    ParkingMapBuilding* layout = script.Get();
    if (!layout) {
        return;
    }
    auto setUp = [&](const std::vector<engine::Ref<BuildingSlot>>& slots, CommonEnum::BuildingType type) {
        for (const auto& slot : slots) {
            if (!slot) {
                continue;
            }
            // Adds a controller on each call without looking for one already there, so SetData is
            // meant to run once per map instance, as MeParkingMapScene::LoadMap does.
            auto* controller = slot->GetGameObject()->AddComponent<MeBuildingSlotController>();
            controller->Init(game, type, isMainScene);
            controller->UpdateData();
        }
    };
    setUp(layout->buildings, CommonEnum::BuildingType::Commom);
    setUp(layout->buildingsTeShu, CommonEnum::BuildingType::Tehu);
    setUp(layout->buildingsMoney, CommonEnum::BuildingType::Money);
}

void MeParkingMapBuildingController::UpdateItem(int32_t type, int32_t slot)
{
    ParkingMapBuilding* layout = script.Get();
    if (!layout) {
        return;
    }
    const std::map<int32_t, engine::Ref<BuildingSlot>>* slots = nullptr;
    switch (static_cast<CommonEnum::BuildingType>(type)) {
    case CommonEnum::BuildingType::Money:
        slots = &layout->buildingMoneysDic;
        break;
    case CommonEnum::BuildingType::Tehu:
        slots = &layout->buildingTeShusDic;
        break;
    case CommonEnum::BuildingType::Commom:
        slots = &layout->buildingsDic;
        break;
    default:
        return;
    }
    const auto it = slots->find(slot);
    if (it == slots->end() || !it->second) {
        return;
    }
    if (auto* controller = it->second->GetComponent<MeBuildingSlotController>()) {
        controller->UpdateData();
    }
}

void MeParkingMapBuildingController::playETC(bool open)
{
    ParkingMapBuilding* layout = script.Get();
    if (open == isContrastOnOff || !isOpenETC || !layout || !layout->gateETC) {
        return;
    }
    isContrastOnOff = open;
    // Stays false until OnComplete, so a call during the half-second turn starts no second tween
    // on the arm.
    isOpenETC = false;
    // The callback runs after this call has returned and the map may be gone by then, so it looks
    // the controller up through a Ref instead of using this.
    engine::Ref<MeParkingMapBuildingController> self(this);
    engine::TweenRotate(*layout->gateETC->GetTransform(), open ? engine::Vector3(0, 0, -90) : engine::Vector3(0, 0, 0),
                        0.5f)
        ->OnComplete([self] {
            if (auto* c = self.Get()) {
                c->isOpenETC = true;
            }
        });
}
