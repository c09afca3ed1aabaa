#pragma once

#include <memory>

#include "data/config/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class BuildingSlot;
class GameApplication;
struct BuildingLevelUp;

// One slot of another player's park as a challenge recorded it: the base, and the model of
// the recorded building level when there is one. It only looks.
class PlayerBuildingSlotController : public engine::Component {
public:
    CommonEnum::BuildingType buildingType = CommonEnum::BuildingType::Commom;
    engine::Ref<BuildingSlot> script;
    GameApplication* game = nullptr;
    std::shared_ptr<BuildingLevelUp> buildData;
    engine::Ref<engine::GameObject> buildingBaseObj;
    engine::Ref<engine::GameObject> buildingObj;

    void SetData(GameApplication* game, CommonEnum::BuildingType type, std::shared_ptr<BuildingLevelUp> row);
};
