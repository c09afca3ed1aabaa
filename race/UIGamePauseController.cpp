/*
 * Holds the running race while a pause dialog is up and lets it go again. OnShow stops the race
 * clock, the time scale and the sounds; OnJiXuClick undoes all three and closes the panel, while
 * OnMainClick leaves the race for another screen. A call to HoldRace needs a matching release,
 * since the time scale is shared by the whole game and stays at 0 until something sets it back.
 */
#include "race/UIGamePauseController.h"

#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/StageFlowScreens.h"
#include "race/UIResultController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr std::array<PanelPath, 3> kPaths = {{
    {"Anchor/labTitle", "Text"},
    {"Anchor/btnJiXu", "Button"},
    {"Anchor/btnMain", "Button"},
}};

// Null if a link from the game to its root is missing or no race is set, so callers test the
// result.
std::shared_ptr<RaceModel> CurrentRace(GameApplication* game)
{
    return game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
}

}  // namespace

std::span<const PanelPath> UIGamePauseController::Paths() { return kPaths; }

// The clock is closed before time stops, and ReleaseRace opens it only after time runs again. The
// time scale changes even when there is no race.
void UIGamePauseController::HoldRace(GameApplication* game, bool clock)
{
    auto race = CurrentRace(game);
    if (clock && race && race->RaceCar) {
        race->RaceCar->onGameEnd();
    }
    engine::Time::SetTimeScale(0.0f);
    if (race) {
        race->isGamePause = true;
    }
}

void UIGamePauseController::ReleaseRace(GameApplication* game, bool clock)
{
    auto race = CurrentRace(game);
    if (race) {
        race->isGamePause = false;
    }
    // A fixed 1, not the value from before the hold.
    engine::Time::SetTimeScale(1.0f);
    if (clock && race && race->RaceCar) {
        race->RaceCar->onGameStart();
    }
}

void UIGamePauseController::HoldSounds()
{
    if (auto* music = MusicManager::GetInstance()) {
        music->SetGameEffecVolume(false);
        music->PauseBacksound();
    }
}

void UIGamePauseController::ResumeSounds()
{
    if (auto* music = MusicManager::GetInstance()) {
        music->SetGameEffecVolume(true);
        music->ResumeBacksound();
    }
}

void UIGamePauseController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labTitle = PanelChild<engine::Text>(root, "Anchor/labTitle");
    btnJiXu = PanelChild<engine::Button>(root, "Anchor/btnJiXu");
    btnMain = PanelChild<engine::Button>(root, "Anchor/btnMain");
    UITools::onAddClick(btnJiXu.Get(), [this] { OnJiXuClick(); });
    UITools::onAddClick(btnMain.Get(), [this] { OnMainClick(); });
}

void UIGamePauseController::OnShow(GameApplication* g, std::shared_ptr<UIGamePauseData> shown)
{
    game = g;
    // data is not null after this, so the title can be read without a test.
    data = shown ? std::move(shown) : std::make_shared<UIGamePauseData>();
    HoldRace(game);
    HoldSounds();
    UITools::setLabelText(labTitle.Get(), data->str);
}

void UIGamePauseController::OnJiXuClick()
{
    ReleaseRace(game);
    ResumeSounds();
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIGamePauseController::OnMainClick()
{
    // These locals are read before ClosePanel, so nothing below depends on the panel's fields. The
    // shared pointer also keeps the race alive for mapData.
    GameApplication* g = game;
    auto race = CurrentRace(g);
    const bool isEditMap = data && data->isEditMap;
    // The race is let go before it ends (the time scale comes back once the screens changed).
    if (race && race->RaceCar) {
        race->RaceCar->onGameStart();
    }
    if (race) {
        race->isGamePause = false;
    }
    if (!g || !g->guiManager) {
        return;
    }
    g->guiManager->ClosePanel(this);
    // An edited map only closes its editor panel; a normal stage goes on to the stage selection.
    if (isEditMap) {
        g->guiManager->ClosePanel("IUIEditStageRacePanel");
    } else {
        g->guiManager->ClosePanel("RacePanel");
        StageFlowScreens::OpenStageSelection(g, race ? race->mapData : nullptr);
        UIResultController::ShowAD(g, false);
    }
    // The race ends after the stage selection has been given its map data.
    if (g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
    engine::Time::SetTimeScale(1.0f);
}
