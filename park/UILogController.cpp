/*
 * Shows a list of challenge log entries, or a notice when there are none. Awake binds the children
 * and hides the row template; each showing hides the old rows, attaches the top bar and calls
 * SetItems, which fills one pooled row per entry from the player's data. Money positions and
 * awards are passed on to the top bar.
 */
#include "park/UILogController.h"

#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDChallengeLog.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "park/UILogItem.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* TopBar = "Anchor/UITopBar";
constexpr const char* GridPath = "Anchor/ScrollView/Viewport/grid";
constexpr const char* ItemPath = "Anchor/ScrollView/Viewport/grid/item";
constexpr const char* NullPath = "Anchor/rectNull";

constexpr std::array<PanelPath, 4> kPaths = {{
    {TopBar, "UITopBar"},
    {GridPath, "RectTransform"},
    {ItemPath, ""},
    {NullPath, ""},
}};

}  // namespace

std::span<const PanelPath> UILogController::Paths() { return kPaths; }

void UILogController::Awake()
{
    engine::GameObject* root = GetGameObject();
    rectUITopBar = PanelChildObject(root, TopBar);
    grid = PanelChildObject(root, GridPath);
    item = PanelChildObject(root, ItemPath);
    rectNull = PanelChildObject(root, NullPath);
    if (engine::GameObject* bar = rectUITopBar.Get()) {
        // A script already on the object is used as it is, so AddComponent does not put a second
        // one beside it.
        auto* script = bar->GetComponent<UITopBar>();
        scriptUITopBar = script ? script : bar->AddComponent<UITopBar>();
    }
    // This is the template handed to GetOneCached; hidden, it does not appear as a row of its own.
    UITools::SetActive(item.Get(), false);
}

void UILogController::OnShow(GameApplication* g, std::shared_ptr<UILogData>)
{
    Clear();
    game = g;
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnShow(game, this);
        bar->ShowPlayerInfo();
    }
    SetItems();
}

void UILogController::OnHide()
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
}

void UILogController::Clear() { UITools::SetCachedItemHide(&items); }

bool UILogController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Without a bar the position is still written, so the caller does not read an unset value.
    position = engine::Vector3(0.0f);
    return false;
}

void UILogController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}

void UILogController::SetItems()
{
    Clear();
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    // No player, no log and an empty log end the same way: Clear has already hidden the rows, and
    // the notice goes on.
    if (!player || !player->ChallangeLogs || player->ChallangeLogs->size() == 0) {
        UITools::SetActive(rectNull.Get(), true);
        return;
    }
    for (const auto& [key, entry] : *player->ChallangeLogs) {
        engine::GameObject* row = UITools::GetOneCached(&items, grid.Get(), item.Get());
        if (!row) {
            continue;
        }
        auto* script = row->GetComponent<UILogItem>();
        // A row used on an earlier showing already has its script; only a new one gets it here.
        if (!script) {
            script = row->AddComponent<UILogItem>();
        }
        script->SetData(entry, game);
    }
    UITools::SetActive(rectNull.Get(), false);
}
