#pragma once

#include <memory>
#include <string>
#include <vector>

#include "park/ParkPanelData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Text;
}

// The pop-up menu over an empty slot: the slot's number and kind, and the button to the build
// list of that slot.
class UIBuildMenuCreateController : public PanelController<UIBuildMenuCreateData> {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    std::shared_ptr<UIBuildMenuCreateData> _Data;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labLv;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIBuildMenuCreate"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBuildMenuCreateData> data) override;
    void OnHide() override {}

    void OnBtnClick();
};
