#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "race/RaceDialogData.h"
#include "race/StageFlowData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// "IUIMapReward": the stage reward doubled for an advert; the dialog closes only once the
// server has paid.
class IUIMapRewardController : public PanelController<IUIMapRewardData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<IUIMapRewardData> data;
    engine::Ref<engine::Text> labCost, labBei;
    engine::Ref<engine::Button> btnReward, btnClosed;
    bool waiting = false;  // a claim is in flight

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIMapReward"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMapRewardData> shown) override;
    void OnReward();
    void OnClosed();
};

// "IUIMapBackPlay": unlocks the stage's hint replay for an advert; holds the race while open.
class IUIMapBackPlayController : public PanelController<IUIMapBackPlayData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<IUIMapBackPlayData> data;
    engine::Ref<engine::Button> btnAD, btnClosed;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "IUIMapBackPlay"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMapBackPlayData> shown) override;
    void OnAD();
    void OnClosed();
};
