#pragma once

#include <memory>

#include "data/config/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class BuildingSlot;
class GameApplication;
class GDBuilding;

// One slot of the player's park: a base model on empty common and special slots, the model
// of the building's level on built ones. In the own park view (isMainScene) a tap opens the
// building menus and a gold building reports its gold button every frame.
class MeBuildingSlotController : public engine::Component {
public:
    engine::Ref<BuildingSlot> script;
    CommonEnum::BuildingType buildingType = CommonEnum::BuildingType::Commom;
    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildInfo;
    engine::Ref<engine::GameObject> buildingBaseObj;
    engine::Ref<engine::GameObject> buildingObj;
    bool isMainScene = false;

    void Init(GameApplication* game, CommonEnum::BuildingType type, bool isMainScene);
    // Reads the slot's building from the player's park and shows it.
    void UpdateData();
    void SetData(const std::shared_ptr<GDBuilding>& building);
    void ClickBuilding();
    // A gold-making building stands here: not a special slot, a level row, DoType 0.
    bool IsMoneyBulding() const;

    void Update() override;

private:
    void ShowBuilding();
};
