/*
 * Drives a two-tab shop panel. Awake finds the child widgets and wires the tab clicks, OnShow
 * picks the opening tab, and SetType turns a tab number into a title and a rebuilt list. SetItems
 * joins the configuration rows of that tab with the player's records and fills pooled rows with
 * UIShopItem components. Money positions and awards are passed on to the top bar, which is shown
 * and hidden together with the panel.
 */
#include "cars/UIShopController.h"

#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "cars/UIShopItem.h"
#include "data/config/ConfigRows.h"
#include "data/config/ShopDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 7>& UIShopController::Paths()
{
    // Awake reads these entries by index, so the order here and the p[n] lookups there must change
    // together.
    static const std::array<BoundPath, 7> paths = {{
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/tabs/btn1", HasComponent<UITabEx>},
        {"Anchor/tabs/btn2", HasComponent<UITabEx>},
        {"Anchor/rectItem", AnyObject},
        {"Anchor/scroll/content", AnyObject},
        {"Anchor/scroll", HasComponent<engine::ScrollRect>},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void UIShopController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    rectUITopBar = progression::ChildObject(root, p[0].path);
    btn1 = progression::Child<UITabEx>(root, p[1].path);
    btn2 = progression::Child<UITabEx>(root, p[2].path);
    rectItem = progression::ChildObject(root, p[3].path);
    rectItemParent = progression::ChildObject(root, p[4].path);
    scrollRect = progression::Child<engine::ScrollRect>(root, p[5].path);
    // The row in the panel is the pattern that SetItems passes to GetOneCached, so it stays hidden
    // itself.
    UITools::SetActive(rectItem, false);
    scriptUITopbar = rectUITopBar ? rectUITopBar->GetComponent<UITopBar>() : nullptr;
    if (btn1) {
        btn1->OnClickHandler = [this] { OnFreeClick(); };
    }
    if (btn2) {
        btn2->OnClickHandler = [this] { OnGoldClick(); };
    }
}

void UIShopController::OnShow(GameApplication* g, std::shared_ptr<UIShopData> data)
{
    game = g;
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnShow(g, this);
        bar->HideShopShopBtn();
    }
    // Missing data, or a type other than GoldShop, opens the first tab.
    const bool second = data && data->type == UIShopType::GoldShop;
    // With a tab widget, the choice goes through Set so that its look follows; without one,
    // SetType is called directly and the list is still filled.
    if (UITabEx* tab = second ? btn2 : btn1) {
        tab->Set(true);
    } else {
        SetType(second ? 2 : 1);
    }
}

void UIShopController::SetType(int type)
{
    // Choosing the tab that is already current does not rebuild the list. The field starts at 0,
    // which matches neither tab, so the first choice gets through.
    if (type == _curType) {
        return;
    }
    _curType = type;
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->SetTitle(progression::Text(type == 2 ? "Txt_UIShop_AdShop" : "Txt_UIShop_GoldShop"));
    }
    SetItems();
}

void UIShopController::SetItems()
{
    // Rows are hidden before the player is checked, so with no player the list is empty instead of
    // showing old offers.
    UITools::SetCachedItemHide(&_items);
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (player && player->ShopItems) {
        for (const auto& row : ShopDataProvider::GetInstance().GetDatas()) {
            // Belong holds the tab number: with _curType 2, a row whose Belong is 1 is skipped.
            if (!row || row->Belong != _curType) {
                continue;
            }
            const auto* record = player->ShopItems->Find(row->Id);
            // Two checks are needed: Find may return no entry, and the entry found may hold an
            // empty pointer. A row without a record is not offered.
            if (!record || !*record) {
                continue;
            }
            engine::GameObject* go = UITools::GetOneCached(&_items, rectItemParent, rectItem);
            if (!go) {
                continue;
            }
            auto* shopItem = go->GetComponent<UIShopItem>();
            // A pooled row that was used before already carries its UIShopItem, so the component
            // is added just once per row.
            if (!shopItem) {
                shopItem = go->AddComponent<UIShopItem>();
            }
            shopItem->SetData(game, *record);
        }
    }
    UITools::refreshScrolViewNew(scrollRect);
}

void UIShopController::OnHide()
{
    // The bar leaves the global event hub with its screen, so no later task or
    // achievement event reaches a bar that is destroyed with the panel.
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnHide();
    }
}

bool UIShopController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopbar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Without a bar the caller gets a defined zero position along with the false result.
    position = engine::Vector3(0.0f);
    return false;
}

void UIShopController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->ApplyAward(award);
    }
}
