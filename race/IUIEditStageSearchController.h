#pragma once

#include <memory>
#include <span>

#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

struct IUIEditStageSearchData {};

// "IUIEditStageSearch": a code typed in a dialog; a found stage closes the dialog and
// starts its race.
class IUIEditStageSearchController : public PanelController<IUIEditStageSearchData> {
public:
    GameApplication* game = nullptr;
    std::shared_ptr<IUIEditStageSearchData> showData;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> btnClosed;
    engine::Ref<engine::InputField> input;

    static std::span<const PanelPath> Paths();

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIEditStageSearch"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<IUIEditStageSearchData> data) override;

    void OnBtnClick();
    void OnBtnClosed();
};
