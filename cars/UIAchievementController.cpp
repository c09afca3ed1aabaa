/*
 * Builds the achievement list from the game data and shows how many rewards are claimed. OnShow
 * hands the top bar its screen and calls SetItems, which reuses cached row objects and gives each
 * row a callback to SetJinDu. After a claim the row redraws itself and calls back, so only the
 * count is redone here and the list keeps its order until SetItems runs again.
 */
#include "cars/UIAchievementController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "cars/ProgressionScreens.h"
#include "cars/UIAchievementItem.h"
#include "data/entities/GDAchievement.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 5>& UIAchievementController::Paths()
{
    static const std::array<BoundPath, 5> paths = {{
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/item", AnyObject},
        {"Anchor/scroll/grid", AnyObject},
        {"Anchor/labProgress", HasComponent<engine::Text>},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void UIAchievementController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    rectUITopBar = progression::ChildObject(root, p[0].path);
    item = progression::ChildObject(root, p[1].path);
    grid = progression::ChildObject(root, p[2].path);
    labProgress = progression::Child<engine::Text>(root, p[3].path);
    // The template is only the pattern for rows, so it stays hidden itself.
    UITools::SetActive(item, false);
    scriptUITopBar = rectUITopBar ? rectUITopBar->GetComponent<UITopBar>() : nullptr;
}

void UIAchievementController::OnShow(GameApplication* g, std::shared_ptr<UIAchievementData>)
{
    UITools::SetCachedItemHide(&items);
    game = g;
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnShow(g, this);
    }
    SetItems();
}

void UIAchievementController::SetItems()
{
    UITools::SetCachedItemHide(&items);
    if (game && game->gameData) {
        for (const auto& achievement : game->gameData->GetAchievements()) {
            engine::GameObject* row = UITools::GetOneCached(&items, grid, item);
            if (!row) {
                continue;
            }
            // A reused row object already has its component; adding one only when it is missing
            // keeps a single UIAchievementItem per object.
            auto* rowItem = row->GetComponent<UIAchievementItem>();
            if (!rowItem) {
                rowItem = row->AddComponent<UIAchievementItem>();
            }
            // SetData must come first, because UpdateData draws from the achievement stored there.
            rowItem->SetData(game, achievement, [this] { SetJinDu(); });
            rowItem->UpdateData();
        }
    }
    SetJinDu();
}

void UIAchievementController::SetJinDu()
{
    // The claimed count comes from the game data, the total from the player's achievements. A
    // missing source counts as 0; 3 claimed out of 20 ends the label in 3/20.
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    const int claimed = game && game->gameData ? game->gameData->GetGetRewardCompleteAchievementsCount() : 0;
    const size_t total = player && player->Achievements ? player->Achievements->size() : 0;
    UITools::setLabelText(labProgress, progression::Text("Txt_UIAchievement_CompletedProgress") + "\xEF\xBC\x9A" +
                                           std::to_string(claimed) + "/" + std::to_string(total));
}

void UIAchievementController::OnHide()
{
    // The bar leaves the global event hub with its screen, so no later task or
    // achievement event reaches a bar that is destroyed with the panel.
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
}

bool UIAchievementController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Without a bar the caller still gets a defined position, zero, together with false.
    position = engine::Vector3(0.0f);
    return false;
}

void UIAchievementController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}
