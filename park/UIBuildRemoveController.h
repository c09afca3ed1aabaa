#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AdVideoPlayResult.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDBuilding;

// The removal dialog of one placed building: the building, the refund (half of what its levels
// cost), and removal at once or after a rewarded advert.
class UIBuildRemoveController : public PanelController<GDBuilding> {
public:
    static const std::vector<PanelPath>& BoundPaths();
    static constexpr const char* AdPlacement = "video_buildRemove";

    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildingInfo;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UIBuildRemove"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building) override;
    void OnHide() override {}

    void OnBtnClosedClick();
    void OnBtnClick();
    void OnBtnAD();
    // What the advert's result does: a finished advert removes, a cancelled or failed one tips.
    void OnAdResult(AdVideoPlayResult result);

private:
    void Remove();
};
