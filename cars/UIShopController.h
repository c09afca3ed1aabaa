/*
 * Declares the shop panel, which is also the money target that awards fly to, through its top bar.
 * The widget pointers are filled in Awake and stay null where a child is absent, so users of them
 * check first.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/UIShopData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/UITopBar.h"

class UITabEx;
namespace engine {
class ScrollRect;
}

// The currency packs on two tabs, each a configuration row paired with the player's record.
class UIShopController : public PanelController<UIShopData>, public IPanelMoneyTarget {
public:
    static const std::array<BoundPath, 7>& Paths();

    engine::GameObject* rectUITopBar = nullptr;
    UITabEx* btn1 = nullptr;
    UITabEx* btn2 = nullptr;
    engine::GameObject* rectItem = nullptr;
    engine::GameObject* rectItemParent = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Ref<UITopBar> scriptUITopbar;
    // Pool of row objects, hidden and handed out again at each rebuild.
    std::vector<engine::Ref<engine::GameObject>> _items;
    // Current tab, 1 or 2, compared with a row's Belong; 0 means no tab has been chosen yet.
    int _curType = 0;
    GameApplication* game = nullptr;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIShop"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIShopData> data) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    // Both handlers go through SetType, so clicking the current tab again does nothing.
    void OnFreeClick() { SetType(1); }
    void OnGoldClick() { SetType(2); }
    void SetType(int type);
    void SetItems();
};
