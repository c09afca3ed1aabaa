/*
 * Fills the ranking panel from GameData. OnShow copies the rank rows, drops null ones, sorts them
 * by Index and hands the list just their number; the list then asks for rows through the callback
 * that Awake installs, and FillRow reads them from datas. The same sorted rows are searched for
 * the player's UserInfo to fill the separate own row. Awake has to run before OnShow, since it
 * finds the widgets and sets that callback.
 */
#include "cars/IUIRankController.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "cars/IUIRankItem.h"
#include "cars/ProgressionScreens.h"
#include "data/entities/GDGlobalRankItem.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDRank.h"
#include "data/entities/GDStageRank.h"
#include "data/entities/GDStageRankItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/OrvanManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 6>& IUIRankController::Paths()
{
    // Awake reads these entries by position, so reordering them means changing the indexes there.
    static const std::array<BoundPath, 6> paths = {{
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/right/UIIRankItem_me", HasComponent<IUIRankItem>},
        {"Anchor/right/ScrollView", HasComponent<SuperScrollView>},
        {"Anchor/right/ScrollView/Viewport/Content/UIIRankItem", HasComponent<IUIRankItem>},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUIRankController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    if (engine::GameObject* bar = progression::ChildObject(root, p[0].path)) {
        _UITopbar = bar->GetComponent<UITopBar>();
    }
    btnClosed = progression::Child<engine::Button>(root, p[1].path);
    scriptMyRankItem = progression::Child<IUIRankItem>(root, p[2].path);
    superScrollView = progression::Child<SuperScrollView>(root, p[3].path);
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
    if (superScrollView) {
        superScrollView->callFunc = [this](engine::GameObject* row, int index) { FillRow(row, index); };
    }
}

void IUIRankController::OnShow(GameApplication* g, std::shared_ptr<IUIRankData>)
{
    // Emptied first, so a showing without game data gives an empty board instead of the rows of
    // the last one.
    datas.clear();
    game = g;
    if (game && game->gameData) {
        datas = game->gameData->GetAllPlayerRank();
    }
    // The sort and the search below dereference the rows, so nulls go first. Rows with equal Index
    // keep the order GameData gave them.
    std::erase_if(datas, [](const auto& item) { return !item; });
    std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    if (UITopBar* bar = _UITopbar.Get()) {
        bar->OnShow(g, this);
    }
    if (superScrollView) {
        // datas and game must be final here: FillRow uses both when the list asks for a row.
        superScrollView->SetData(static_cast<int>(datas.size()));
    }
    if (!scriptMyRankItem) {
        return;
    }
    scriptMyRankItem->game = game;
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    const std::string me = player ? player->UserInfo : std::string();
    for (const auto& item : datas) {
        // Without a player me is empty, and a row with an empty UserInfo must not pass for the
        // player's own.
        if (!me.empty() && item->UserInfo == me) {
            scriptMyRankItem->SetMe(item->Score, item->Index, true);
            return;
        }
    }
    // Off the board the score slot carries the number of stage boards; SetMe ignores the index
    // when the flag is false.
    scriptMyRankItem->SetMe(StageBoardsListingPlayer(), static_cast<int>(datas.size()), false);
}

int IUIRankController::StageBoardsListingPlayer() const
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !game->orvanManager) {
        return 0;
    }
    auto rank = game->orvanManager->GetEntity<GDRank>(player->Ranks);
    if (!rank || !rank->Stages) {
        return 0;
    }
    int count = 0;
    for (const auto& [stageId, address] : *rank->Stages) {
        auto stage = game->orvanManager->GetEntity<GDStageRank>(address);
        if (!stage || !stage->Players) {
            continue;
        }
        for (const auto& [key, row] : *stage->Players) {
            if (row && row->UserInfo == player->UserInfo) {
                ++count;
                // One hit is enough per stage: a player found in stages 1 and 4 but not in 2 gives
                // a count of 2.
                break;
            }
        }
    }
    return count;
}

void IUIRankController::FillRow(engine::GameObject* row, int index)
{
    if (!row || index < 0 || index >= static_cast<int>(datas.size())) {
        return;
    }
    if (auto* item = row->GetComponent<IUIRankItem>()) {
        item->game = game;
        item->SetData(*datas[index]);
    }
}

void IUIRankController::OnHide()
{
    if (UITopBar* bar = _UITopbar.Get()) {
        bar->OnHide();
    }
}
