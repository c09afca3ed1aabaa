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

std::shared_ptr<RaceModel> CurrentRace(GameApplication* game)
{
    return game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
}

}  // namespace

std::span<const PanelPath> UIGamePauseBianJiController::Paths() { return kPaths; }

void UIGamePauseBianJiController::Awake()
{
    UITools::onAddClick(PanelChild<engine::Button>(GetGameObject(), "Anchor/btn_mian"), [this] { OnLeave(); });
    UITools::onAddClick(PanelChild<engine::Button>(GetGameObject(), "Anchor/btn_jixu"), [this] { OnContinue(); });
}

void UIGamePauseBianJiController::OnShow(GameApplication* g, std::shared_ptr<UIGamePauseBianJiData> data)
{
    engine::Time::SetTimeScale(0.0f);
    if (auto* music = MusicManager::GetInstance()) {
        music->SetGameEffecVolume(false);
        music->PauseBacksound();
    }
    game = g;
    showData = std::move(data);
    if (auto race = CurrentRace(g)) {
        race->isGamePause = true;
    }
}

void UIGamePauseBianJiController::OnLeave()
{
    if (auto race = CurrentRace(game)) {
        race->isGamePause = false;
    }
    if (game && game->gameData && game->gameData->Root) {
        game->gameData->Root->EndRace();
    }
    engine::Time::SetTimeScale(1.0f);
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
    if (auto race = CurrentRace(game)) {
        race->isGamePause = false;
    }
    engine::Time::SetTimeScale(1.0f);
    if (auto* music = MusicManager::GetInstance()) {
        music->SetGameEffecVolume(true);
        music->ResumeBacksound();
    }
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}
