#pragma once

#include <array>
#include <memory>

#include "app/Delegates.h"
#include "cars/BoundPath.h"
#include "cars/CompletePopupEffect.h"
#include "ui/framework/IPanel.h"

struct Tasks;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The show data of the task completion popup: the finished task's row, and what runs once
// the popup is gone.
struct UITaskCompleteData {
    std::shared_ptr<::Tasks> data;
    VoidDelegate closedFunc;
};

// Announces one finished task with an effect and closes itself; a tap on the backdrop
// closes it early.
class UITaskCompleteController : public PanelController<UITaskCompleteData> {
public:
    static const std::array<BoundPath, 5>& Paths();

    engine::Text* labTitle = nullptr;
    engine::Text* labName = nullptr;
    engine::Image* imageIcon = nullptr;
    engine::Image* imageBg = nullptr;
    CompletePopupEffect effect;
    std::shared_ptr<UITaskCompleteData> _data;
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UITaskComplete"; }
    void OnShow(GameApplication* g, std::shared_ptr<UITaskCompleteData> data) override;
    void OnHide() override;
};
