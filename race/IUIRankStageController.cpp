/*
 * Fills a stage's leaderboard panel from the rank rows held in the game data. OnShow collects the
 * rows in datas, sorts them and hands their count to the scroll view, which asks for row objects
 * to be filled through callFunc; onInitItem then passes the matching entry to that row's
 * IUIRankStageItem. Awake has to run before OnShow, since it finds the widgets and sets that
 * callback. datas and game stay set until the next Clear, so a row requested after OnShow has
 * returned can still be filled.
 */
#include "race/IUIRankStageController.h"

#include <algorithm>
#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDStageRankItem.h"
#include "data/entities/GDUserInfo.h"
#include "app/ClientTools.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/OrvanManager.h"
#include "race/StageAdverts.h"
#include "race/StageFlowScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/TextExtension.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/WidgetServices.h"

namespace {

// The array length is written out by hand: an extra entry without a higher count does not compile,
// and a count set too high leaves blank entries at the end.
constexpr std::array<PanelPath, 7> kPaths = {{
    {"Anchor/btnClosed", "Button"},
    {"Anchor/btnRank", "Button"},
    {"Anchor/SuperScrollView", "SuperScrollView"},
    {"Anchor/SuperScrollView/Viewport/Content", ""},
    {"Anchor/SuperScrollView/item", "IUIRankStageItem"},
    {"Anchor/labTitle", "Text"},
    {"Anchor/labMyRank", "Text"},
}};

// These paths start at the row's own object, not at the panel root as those above do.
constexpr std::array<PanelPath, 6> kItemPaths = {{
    {"imgRank", "Image"},
    {"labRank", "Text"},
    {"labPlayer", "Text"},
    {"labCarName", "Text"},
    {"labTimer", "Text"},
    {"labScore", "Text"},
}};

}  // namespace

std::span<const PanelPath> IUIRankStageItem::Paths() { return kItemPaths; }

// Runs from both Awake and SetData, so a row can be filled even if its Awake has not run yet.
// bound_ turns the later call into a no-op.
void IUIRankStageItem::Bind()
{
    if (bound_) {
        return;
    }
    bound_ = true;
    engine::GameObject* root = GetGameObject();
    imgRank = PanelChild<engine::Image>(root, "imgRank");
    labRank = PanelChild<engine::Text>(root, "labRank");
    labPlayer = PanelChild<engine::Text>(root, "labPlayer");
    labCarName = PanelChild<engine::Text>(root, "labCarName");
    labTimer = PanelChild<engine::Text>(root, "labTimer");
    labScore = PanelChild<engine::Text>(root, "labScore");
}

void IUIRankStageItem::SetData(GameApplication* game, const GDStageRankItem& row)
{
    Bind();
    // Index counts from 0: 0, 1 and 2 show the images icon_no1 to icon_no3, while Index 3 shows
    // the text "4".
    const bool medal = row.Index >= 0 && row.Index <= 2;
    // Both widgets are switched on every call, so a row object filled earlier for another place
    // does not keep the wrong one visible.
    UITools::SetActive(imgRank.Get(), medal);
    UITools::SetActive(labRank.Get(), !medal);
    if (medal) {
        // attachImage is a replaceable hook and may be unset; calling an empty std::function would
        // throw.
        if (imgRank && WidgetServices::attachImage) {
            WidgetServices::attachImage(imgRank.Get(), "icon_no" + std::to_string(row.Index + 1), true);
        }
    } else {
        UITools::setLabelText(labRank.Get(), std::to_string(row.Index + 1));
    }
    // A name is shown as the player wrote it (a string-table entry of that key when there is
    // one): never as markup or a format; an unmirrored profile shows no name.
    std::string name;
    if (game && game->orvanManager && !row.UserInfo.empty()) {
        std::shared_ptr<GDUserInfo> info;
        try {
            info = game->orvanManager->GetEntity<GDUserInfo>(row.UserInfo);
        } catch (const std::exception&) {
            info = nullptr;  // the server named a profile it never sent
        }
        if (info) {
            name = StringConfDataProvider::GetInstance().GetValue(info->Name);
        }
    }
    if (engine::Text* player = labPlayer.Get()) {
        player->supportRichText = false;
        TextExtension::SetTextWithEllipsis(player, name);
    }
    auto car = CarDataProvider::GetInstance().GetDataById(row.CarId);
    // An unknown car id writes an empty text rather than skipping the label, which would leave the
    // name from an earlier fill.
    UITools::setLabelText(labCarName.Get(), car ? car->GetName() : std::string());
    UITools::setLabelText(labTimer.Get(), ClientTools::GetHaoMiaoTimeSpanStr(row.Time));
    UITools::setLabelText(labScore.Get(), std::to_string(row.Score));
}

std::span<const PanelPath> IUIRankStageController::Paths() { return kPaths; }

void IUIRankStageController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    btnRank = PanelChild<engine::Button>(root, "Anchor/btnRank");
    scrollView = PanelChild<SuperScrollView>(root, "Anchor/SuperScrollView");
    labTitle = PanelChild<engine::Text>(root, "Anchor/labTitle");
    labMyRank = PanelChild<engine::Text>(root, "Anchor/labMyRank");
    UITools::onAddClick(btnClosed.Get(), [this] { OnClosedClick(); });
    UITools::onAddClick(btnRank.Get(), [this] { OnBtnRankClick(); });
    if (scrollView) {
        // The callback has to be in place before OnShow calls SetData on the scroll view, as it is
        // the route by which rows get their content.
        scrollView->callFunc = [this](engine::GameObject* row, int index) { onInitItem(row, index); };
    }
}

void IUIRankStageController::Clear()
{
    datas.clear();
    game = nullptr;
}

void IUIRankStageController::OnShow(GameApplication* g, std::shared_ptr<IUIRankStageData> data)
{
    // Without this, reopening the panel would append the new stage's rows to those of the previous
    // one. It also resets game, so it must come before the assignment below.
    Clear();
    game = g;
    const int32_t mapId = data ? data->mapId : 0;
    if (game && game->gameData) {
        if (auto rows = game->gameData->GetMapRank(mapId)) {
            for (const auto& row : *rows) {
                // Null entries are dropped here because the sort, the search for the player and
                // onInitItem all dereference rows unchecked.
                if (row) {
                    datas.push_back(row);
                }
            }
        }
    }
    auto map = MapDataProvider::GetInstance().GetDataById(mapId);
    UITools::setLabelText(labTitle.Get(), StringConfDataProvider::GetInstance().GetValue("Txt_IUIRankStage_Title") +
                                              (map ? map->GetName() : std::string()));
    // Sorting comes before SetData because onInitItem uses the scroll position as an index into
    // datas. Rows arriving with Index 2, 0, 1 are listed as 0, 1, 2, and rows sharing an Index
    // keep the order they arrived in.
    std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    if (scrollView) {
        scrollView->SetData(static_cast<int>(datas.size()));
    }
    // A board without rows shows "--", which keeps it apart from a board that has rows but not the
    // player's.
    if (datas.empty()) {
        UITools::setLabelText(labMyRank.Get(), "--");
        return;
    }
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    for (const auto& row : datas) {
        // An empty player id is ruled out first; otherwise it would match a row whose own id is
        // empty and show that row's place as the player's.
        if (player && !player->UserInfo.empty() && row->UserInfo == player->UserInfo) {
            UITools::setLabelText(labMyRank.Get(), std::to_string(row->Index + 1));
            return;
        }
    }
    UITools::setLabelText(labMyRank.Get(), StringConfDataProvider::GetInstance().GetValue("Txt_NoInRank"));
}

void IUIRankStageController::onInitItem(engine::GameObject* row, int index)
{
    // The index comes from the scroll view and datas can be emptied by Clear, so it is checked
    // against the current size: with 5 rows, 0 to 4 pass.
    if (!row || index < 0 || index >= static_cast<int>(datas.size())) {
        return;
    }
    if (auto* item = row->GetComponent<IUIRankStageItem>()) {
        item->SetData(game, *datas[index]);
    }
}

void IUIRankStageController::OnBtnRankClick()
{
    // The pointer is copied first so that nothing after ClosePanel has to read this panel's
    // fields.
    GameApplication* g = game;
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    StageFlowScreens::OpenRank(g);
}

void IUIRankStageController::OnClosedClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
