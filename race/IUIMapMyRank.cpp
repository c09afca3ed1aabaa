/*
 * Shows the player's best time on one stage and opens that stage's leaderboard. The owner calls
 * SetData for the stage it displays; the click handler uses the game and map stored there, so a
 * click before the first SetData does nothing. Players without an authorized platform are sent to
 * the login panel instead.
 */
#include "race/IUIMapMyRank.h"

#include <array>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/StageFlowData.h"
#include "race/StageFlowScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UILoginController.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake picks these entries by index, so their order matters.
constexpr std::array<PanelPath, 2> kPaths = {{
    {"btnRank", "Button"},
    {"labMyRank", "Text"},
}};

}  // namespace

std::span<const PanelPath> IUIMapMyRank::Paths() { return kPaths; }

void IUIMapMyRank::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnRank = PanelChild<engine::Button>(root, kPaths[0].path);
    labMyRank = PanelChild<engine::Text>(root, kPaths[1].path);
    UITools::onAddClick(btnRank.Get(), [this] { OnBtnRankClick(); });
}

void IUIMapMyRank::SetData(GameApplication* g, std::shared_ptr<Maps> map)
{
    game = g;
    mapConf = std::move(map);
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    const int32_t openRank = base ? base->OpenRankMapId : 0;
    // With a threshold of 3, stages 1 and 2 hide the button and stage 3 shows it.
    UITools::SetActive(btnRank.Get(), mapConf && mapConf->Id >= openRank);
    int64_t best = 0;
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (player && mapConf && player->BestRecords) {
        // Find may return null, and the entry it points to may be empty too; either way best stays
        // 0 and the label shows a zero time.
        if (const auto* record = player->BestRecords->Find(mapConf->Id); record && *record) {
            best = (*record)->Time;
        }
    }
    UITools::setLabelText(labMyRank.Get(), ClientTools::GetHaoMiaoTimeSpanStr(best));
}

void IUIMapMyRank::OnBtnRankClick()
{
    if (!game || !game->guiManager || !mapConf) {
        return;
    }
    auto player = game->gameData ? game->gameData->Player() : nullptr;
    if (player && player->AuthorizedPlatform != EMPlatform::None) {
        StageFlowScreens::OpenRankStage(game, mapConf->Id);
        return;
    }
    game->guiManager->PushPanel<UILoginController>("UILogin", std::make_shared<UILoginData>());
}
