#pragma once

#include <array>
#include <memory>

#include "app/Delegates.h"
#include "cars/BoundPath.h"
#include "cars/CompletePopupEffect.h"
#include "ui/framework/IPanel.h"

struct Chengjius;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The show data of the task completion popup: the reached achievement's row, and what runs once
// the popup is gone.
struct UIAchievementCompleteData {
    std::shared_ptr<::Chengjius> data;
    VoidDelegate closedFunc;
};

// Announces one reached achievement with an effect and closes itself; a tap on the backdrop
// closes it early.
class UIAchievementCompleteController : public PanelController<UIAchievementCompleteData> {
public:
    static const std::array<BoundPath, 4>& Paths();

    engine::Text* labTitle = nullptr;
    engine::Text* labDesc = nullptr;
    engine::Image* imageIcon = nullptr;
    CompletePopupEffect effect;
    std::shared_ptr<UIAchievementCompleteData> _data;
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UIAchievementComplete"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIAchievementCompleteData> data) override;
    void OnHide() override;
};
