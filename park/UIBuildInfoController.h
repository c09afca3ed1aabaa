#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDBuilding;

// The information screen of a building: name with level and description, and a confirm that
// sends a build request for the building's template on its slot.
class UIBuildInfoController : public PanelController<GDBuilding> {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildingInfo;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIBuildInfo"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building) override;
    void OnHide() override {}
    void SetData();
    void OnConfirmClick();
    void OnQuQiaoCLick() { OnCancelClick(); }
    void OnCancelClick();
};
