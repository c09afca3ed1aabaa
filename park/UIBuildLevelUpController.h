#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ChangeEvent.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDBuilding;

// The level-up screen of one placed building: its current and next-level production and
// storage, the level-up cost and the upgrade request. It follows the building's level and
// template while open and closes itself when the building reaches its top level.
class UIBuildLevelUpController : public PanelController<GDBuilding> {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildInfo;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UIBuildLevelUp"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building) override;
    void OnHide() override;
    void OnDestroy() override;

    void SetData();
    void OnConfirmClick();
    void OnTemplateIdChanged(GDBuilding& building, int32_t id);
    void OnLevelChanged(GDBuilding& building, int32_t level);
    void OnCancelClick();
    void OnQuQiaoCLick() { OnCancelClick(); }

private:
    void Unsubscribe();
    Orvan::EventToken templateToken_ = 0;
    Orvan::EventToken levelToken_ = 0;
};
