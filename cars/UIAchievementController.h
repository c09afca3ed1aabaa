#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/HostedTopBar.h"
#include "cars/UIAchievementData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

namespace engine {
class Text;
}

// Every achievement of the player, claimable ones first, with the count of claimed rewards.
class UIAchievementController : public PanelController<UIAchievementData>, public IPanelMoneyTarget {
public:
    static const std::array<BoundPath, 5>& Paths();

    engine::GameObject* rectUITopBar = nullptr;
    engine::GameObject* item = nullptr;
    engine::GameObject* grid = nullptr;
    engine::Text* labProgress = nullptr;
    HostedTopBar scriptUITopBar;
    std::vector<engine::Ref<engine::GameObject>> items;
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIAchievement"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIAchievementData> data) override;
    void OnHide() override { scriptUITopBar.OnHide(); }
    bool GetPosition(int itemId, engine::Vector3& position) override { return scriptUITopBar.GetPosition(itemId, position); }
    void ApplyAward(const GDAward& award) override { scriptUITopBar.ApplyAward(award); }

    void SetItems();
    void SetJinDu();
};
