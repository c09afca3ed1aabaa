#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDBuilding;

// The detail screen of one placed building as it stands when opened: name, level, icon,
// description and its production (common and gold buildings) or its buff (special ones).
class UIBuildDetailController : public PanelController<GDBuilding> {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildingInfo;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UIBuildDetail"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building) override;
    void OnHide() override {}
    void OnBtnClosedClick();
};
