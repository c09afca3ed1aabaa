/*
 * Implements two advert dialogs. The reward dialog shows a multiplied first reward; its button
 * plays an advert, then asks the server for the extra award, shows what came back and leaves
 * through OnClosed, the same exit as declining. The hint dialog holds the race from its opening
 * and either releases it on close or, after an advert, hands over to its delegate with the race
 * still held. Both keep an engine::Ref in their callbacks and test it before use.
 */
#include "race/IUIMapRewardController.h"

#include <array>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/StageAdverts.h"
#include "race/UIGamePauseController.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr std::array<PanelPath, 4> kRewardPaths = {{
    {"Anchor/labCost", "Text"},
    {"Anchor/labBei", "Text"},
    {"Anchor/btnReward", "Button"},
    {"Anchor/btnClosed", "Button"},
}};

constexpr std::array<PanelPath, 2> kBackPlayPaths = {{
    {"Anchor/btnAD", "Button"},
    {"Anchor/btnClosed", "Button"},
}};

}  // namespace

std::span<const PanelPath> IUIMapRewardController::Paths() { return kRewardPaths; }

void IUIMapRewardController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labCost = PanelChild<engine::Text>(root, "Anchor/labCost");
    labBei = PanelChild<engine::Text>(root, "Anchor/labBei");
    btnReward = PanelChild<engine::Button>(root, "Anchor/btnReward");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    UITools::onAddClick(btnReward.Get(), [this] { OnReward(); });
    UITools::onAddClick(btnClosed.Get(), [this] { OnClosed(); });
}

void IUIMapRewardController::OnShow(GameApplication* g, std::shared_ptr<IUIMapRewardData> shown)
{
    game = g;
    data = shown ? std::move(shown) : std::make_shared<IUIMapRewardData>();
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    const int64_t factor = base ? base->MapDoubleRewatdBeiShu : 0;
    // A FirstReward of 200 and a factor of 3 show 600 and 3. This is display only: the awards
    // presented later come from the server's response. The 64-bit factor makes the product 64-bit,
    // and without a map or config it is 0.
    UITools::setLabelText(labCost.Get(), std::to_string((data->map ? data->map->FirstReward : 0) * factor));
    UITools::setLabelText(labBei.Get(), std::to_string(factor));
}

void IUIMapRewardController::OnClosed()
{
    // Copied before the close, as the delegate must still run afterwards. It also runs after a
    // successful reward, so the caller's flow continues either way.
    auto after = data ? data->func : VoidDelegate();
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (after) {
        after();
    }
}

void IUIMapRewardController::OnReward()
{
    // waiting covers the server request: it is set just before sending and cleared in both
    // outcomes, and until then further presses only show a tip.
    if (waiting) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    engine::Ref<IUIMapRewardController> self(this);
    StageAdverts::WatchAdvert(game, "gold_double", [self] {
        IUIMapRewardController* dialog = self.Get();
        auto player = dialog && dialog->game && dialog->game->gameData ? dialog->game->gameData->Player() : nullptr;
        // The advert takes time, so the dialog, player and stage are tested once it ends; if one
        // is missing, no request is sent.
        if (!player || !dialog->data || !dialog->data->map) {
            return;
        }
        const int32_t carId = player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
        dialog->waiting = true;
        player->RequestEndRaceAtlasDouble(dialog->data->map->Id, EMRaceResult::Completed, carId, EMAdBonusType::AdVideo)
            .Then(
                [self](const std::shared_ptr<RespEndRaceAtlasDouble>& resp) {
                    IUIMapRewardController* d = self.Get();
                    if (!d) {
                        return;
                    }
                    d->waiting = false;
                    if (resp && resp->Awards && d->game && d->game->awardManager) {
                        AwardManager::Awards awards;
                        for (const auto& [id, award] : *resp->Awards) {
                            awards.push_back(award);
                        }
                        // Taken while the dialog is still open, because OnClosed below closes the
                        // panel that holds the button.
                        const engine::Vector3 from = d->btnReward ? d->btnReward->GetTransform()->Position() : engine::Vector3(0.0f);
                        d->game->awardManager->ShowRewardNoPromise(awards, from);
                    }
                    // Also reached when the response carries no awards; the dialog then closes
                    // without showing any.
                    d->OnClosed();
                },
                [self](std::exception_ptr error) {
                    IUIMapRewardController* d = self.Get();
                    if (!d) {
                        return;
                    }
                    // Unlike success, a failure leaves the dialog open, so the player can press
                    // the button again or close it.
                    d->waiting = false;
                    if (d->game && d->game->guiManager) {
                        d->game->guiManager->CommonNetworkErrorHandler(error);
                    }
                });
    });
}

std::span<const PanelPath> IUIMapBackPlayController::Paths() { return kBackPlayPaths; }

void IUIMapBackPlayController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnAD = PanelChild<engine::Button>(root, "Anchor/btnAD");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    UITools::onAddClick(btnAD.Get(), [this] { OnAD(); });
    UITools::onAddClick(btnClosed.Get(), [this] { OnClosed(); });
}

void IUIMapBackPlayController::OnShow(GameApplication* g, std::shared_ptr<IUIMapBackPlayData> shown)
{
    game = g;
    data = shown ? std::move(shown) : std::make_shared<IUIMapBackPlayData>();
    // Each hold needs a later ReleaseRace, or the race stays held.
    UIGamePauseController::HoldRace(game);
}

void IUIMapBackPlayController::OnClosed()
{
    GameApplication* g = game;
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    UIGamePauseController::ReleaseRace(g);
}

void IUIMapBackPlayController::OnAD()
{
    engine::Ref<IUIMapBackPlayController> self(this);
    StageAdverts::WatchAdvert(game, data ? data->adName : std::string(), [self] {
        IUIMapBackPlayController* dialog = self.Get();
        if (!dialog) {
            return;
        }
        // The race stays held: the replay screen releases it when it closes.
        auto after = dialog->data ? dialog->data->func : VoidDelegate();
        if (dialog->game && dialog->game->guiManager) {
            dialog->game->guiManager->ClosePanel(dialog);
        }
        // The delegate was copied above, so it can run after the close.
        if (after) {
            after();
        }
    });
}
