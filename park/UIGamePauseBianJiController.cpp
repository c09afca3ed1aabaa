/*
 * Pauses a park race, then ends or resumes it from two buttons. Open packs the caller's callback
 * into the show data and pushes the panel; OnShow holds the race and its sounds through
 * UIGamePauseController, and both buttons release the race through the same class. Leaving ends
 * the race, closes the panel, runs the callback and starts the main scene's music, while
 * continuing brings the held sounds back and leaves the callback uncalled.
 */
#include "park/UIGamePauseBianJiController.h"

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "race/RaceModel.h"
#include "race/UIGamePauseController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr PanelPath kPaths[] = {
    {"Anchor", ""},
    {"Anchor/title", "Text"},
    {"Anchor/lab", "Text"},
    {"Anchor/bg", ""},
    {"Anchor/btn_mian", "Button"},
    {"Anchor/btn_mian/lab", "Text"},
    {"Anchor/btn_jixu", "Button"},
    {"Anchor/btn_jixu/lab", "Text"},
};

}  // namespace

std::span<const PanelPath> UIGamePauseBianJiController::Paths() { return kPaths; }

void UIGamePauseBianJiController::Awake()
{
    UITools::onAddClick(PanelChild<engine::Button>(GetGameObject(), "Anchor/btn_mian"), [this] { OnLeave(); });
    UITools::onAddClick(PanelChild<engine::Button>(GetGameObject(), "Anchor/btn_jixu"), [this] { OnContinue(); });
}

void UIGamePauseBianJiController::Open(GameApplication* game, std::function<void()> onClosed)
{
    // Without a manager nothing is pushed and onClosed is dropped without being called.
    if (!game || !game->guiManager) {
        return;
    }
    auto data = std::make_shared<UIGamePauseBianJiData>();
    data->onClosed = std::move(onClosed);
    game->guiManager->PushPanel<UIGamePauseBianJiController>("UIGamePauseBianJi", data);
}

void UIGamePauseBianJiController::OnShow(GameApplication* g, std::shared_ptr<UIGamePauseBianJiData> data)
{
    // The park's races run no clock: only the time scale and the pause flag hold them.
    UIGamePauseController::HoldRace(g, false);
    UIGamePauseController::HoldSounds();
    game = g;
    showData = std::move(data);
}

void UIGamePauseBianJiController::OnLeave()
{
    // The hold is undone before the race ends; false matches the argument OnShow gave to HoldRace.
    UIGamePauseController::ReleaseRace(game, false);
    if (game && game->gameData && game->gameData->Root) {
        game->gameData->Root->EndRace();
    }
    // Kept in a local so the callback outlives whatever closing does to this panel; no member is
    // read after ClosePanel.
    auto data = showData;
    GameApplication* g = game;
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    if (data && data->onClosed) {
        data->onClosed();
    }
    const BaseConfig* c = ConstValueDataProvider::GetInstance().BaseConfig().get();
    if (auto* music = MusicManager::GetInstance(); music && c) {
        music->PlayBacksound(c->Music_mainscene, 0.5f);
    }
}

void UIGamePauseBianJiController::OnContinue()
{
    UIGamePauseController::ReleaseRace(game, false);
    UIGamePauseController::ResumeSounds();
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
