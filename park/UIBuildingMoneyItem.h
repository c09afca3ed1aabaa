#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;
class GDBuilding;
class UIBuildingMoneyPanel;
namespace engine {
class Button;
}

// One gold-collect button floating over a building of the own park; a tap collects the
// building's gold (every tap sends its own request).
class UIBuildingMoneyItem : public engine::Component {
public:
    engine::Ref<engine::Button> btnMoney;
    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildInfo;
    engine::Ref<UIBuildingMoneyPanel> parentScript;

    void Awake() override;
    void SetData(GameApplication* game, std::shared_ptr<GDBuilding> building, const engine::Vector3& screenPoint,
                 UIBuildingMoneyPanel* layer);
    void OnClick();

private:
    bool bound_ = false;
};
