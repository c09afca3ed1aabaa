/*
 * Declares the full-screen achievement list, which also serves as a money target by passing
 * position requests and awards on to its top bar. The widget pointers are set in Awake, while the
 * row objects stay cached between shows.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/UIAchievementData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/UITopBar.h"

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
    // Each use goes through Get and a null check, since the prefab may have no bar.
    engine::Ref<UITopBar> scriptUITopBar;
    std::vector<engine::Ref<engine::GameObject>> items;
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIAchievement"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIAchievementData> data) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void SetItems();
    // Also run by a row once its claim has succeeded.
    void SetJinDu();
};
