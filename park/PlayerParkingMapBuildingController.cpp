/*
 * Joins a map's slot layout with the buildings a challenge recorded. SetData first makes sure a
 * ParkingMapBuilding exists, then gives each slot it collected a controller and the row recorded
 * for its type and number.
 */
#include "park/PlayerParkingMapBuildingController.h"

#include "data/config/ConfigRows.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "park/BuildingSlot.h"
#include "park/ParkingMapBuilding.h"
#include "park/PlayerBuildingSlotController.h"

void PlayerParkingMapBuildingController::SetData(GameApplication* g, const std::shared_ptr<GDChallenge>& challenge)
{
    game = g;
    const auto& mapInfo = challenge ? challenge->MapInfo : nullptr;
    auto* layout = GetComponent<ParkingMapBuilding>();
    // Init runs only for a layout added here; one already on the object is used with the slots it
    // holds.
    if (!layout) {
        layout = GetGameObject()->AddComponent<ParkingMapBuilding>();
        const auto row = mapInfo ? mapInfo->data() : nullptr;
        const auto group = row ? row->GroupData() : nullptr;
        if (group) {
            // The gold count is fixed at 1, while the other counts come from the group row.
            layout->Init(group->BuildingNum, group->BuildingTeshuNum, 1, group->CarNum);
        } else {
            engine::LogErrorF("visited park map {} has no layout row", GetGameObject()->Name());
        }
    }
    script = layout;
    auto setUp = [&](const std::vector<engine::Ref<BuildingSlot>>& slots, CommonEnum::BuildingType type) {
        for (const auto& slot : slots) {
            if (!slot) {
                continue;
            }
            auto* controller = slot->GetGameObject()->AddComponent<PlayerBuildingSlotController>();
            // The lookup uses the slot's own number rather than its list position, so gaps in the
            // layout do not shift buildings. Without map info the row is null and the slot appears
            // empty.
            controller->SetData(game, type, mapInfo ? mapInfo->GetBuildInfo(type, slot->caoId) : nullptr);
        }
    };
    setUp(layout->buildings, CommonEnum::BuildingType::Commom);
    setUp(layout->buildingsTeShu, CommonEnum::BuildingType::Tehu);
    setUp(layout->buildingsMoney, CommonEnum::BuildingType::Money);
}
