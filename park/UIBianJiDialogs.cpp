/*
 * Decides where the player goes once one of the editor's dialogs ends. The two loss dialogs close
 * the panels behind them and push a fresh panel, handing it what it needs through a new data
 * object. The win dialog plays one of two animations and then closes itself together with the
 * drive.
 */
#include "park/UIBianJiDialogs.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GuideManager.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "park/UIBianJiController.h"
#include "park/UIBianJiRaceController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"

namespace {

constexpr PanelPath kWinPaths[] = {
    {"Anchor", ""},
    {"Anchor/effect", "SkeletonAnimation"},
    {"Anchor/effectEnglish", "SkeletonAnimation"},
};

}  // namespace

void UIBianJiLoseController::OnClosed()
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    if (!gui) {
        return;
    }
    // The car is copied out of the open editor before the panels close, because afterwards the
    // lookup by name could no longer supply it. Without an open editor the data keeps its default
    // car.
    auto data = std::make_shared<UIBianJiData>();
    if (auto* editor = dynamic_cast<UIBianJiController*>(gui->GetPanel("UIBianJi"))) {
        data->car = editor->_curCar;
    }
    gui->ClosePanel("UIBianJiRace");
    gui->ClosePanel("UIBianJi");
    gui->PushPanel<UIBianJiController>("UIBianJi", data);
}

void UIBianJiRaceLoseController::OnClosed()
{
    GUIManager* gui = game ? game->guiManager : nullptr;
    if (!gui) {
        return;
    }
    // The finished drive is closed first, since the new one is pushed under the same name.
    gui->ClosePanel("UIBianJiRace");
    auto data = std::make_shared<UIBianJiRaceData>();
    data->isBianJiEnter = false;
    gui->PushPanel<UIBianJiRaceController>("UIBianJiRace", data);
}

std::span<const PanelPath> UIBianJiTiaoZhanWinController::Paths() { return kWinPaths; }

void UIBianJiTiaoZhanWinController::Awake()
{
    effect = PanelChild<engine::SkeletonAnimation>(GetGameObject(), "Anchor/effect");
    effectEnglish = PanelChild<engine::SkeletonAnimation>(GetGameObject(), "Anchor/effectEnglish");
}

void UIBianJiTiaoZhanWinController::OnShow(GameApplication* g, std::shared_ptr<UIBianJiTiaoZhanWinData>)
{
    game = g;
    const bool english = PlayerPrefsManager::GetInstance().GetLanguage() == 1;
    if (auto* e = effectEnglish.Get()) {
        e->GetGameObject()->SetActive(english);
    }
    if (auto* e = effect.Get()) {
        e->GetGameObject()->SetActive(!english);
    }
    engine::SkeletonAnimation* shown = english ? effectEnglish.Get() : effect.Get();
    auto entry = shown ? shown->AnimationState.SetAnimation(1, "come", false) : nullptr;
    if (!entry) {
        // Nothing to wait for: the dialog still leads back to the hub.
        Invoke([this] { CloseAll(); }, CloseDelaySeconds);
        return;
    }
    // The animation may end after the dialog is gone, so the callback goes through a Ref and
    // checks it instead of using this.
    engine::Ref<UIBianJiTiaoZhanWinController> self(this);
    entry->Complete = [self](engine::SkeletonTrackEntry&) {
        if (auto* s = self.Get()) {
            s->Invoke([s] { s->CloseAll(); }, CloseDelaySeconds);
        }
    };
}

void UIBianJiTiaoZhanWinController::CloseAll()
{
    if (game && game->guiManager) {
        // The manager is kept in a local so that nothing of this dialog is read after it has
        // closed itself.
        GUIManager* gui = game->guiManager;
        gui->ClosePanel(this);
        gui->ClosePanel("UIBianJiRace");
    }
}

void UIBianJiTiaoZhanWinController::OnHide()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    // Saved only while the tutorial step is still open, so later wins write nothing.
    if (player && !player->IsGuideEd(GuideFuncType::BianJi)) {
        game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::BianJi));
    }
}
