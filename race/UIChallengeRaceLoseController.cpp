#include "race/UIChallengeRaceLoseController.h"

#include "app/MusicManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"

void UIChallengeRaceLoseController::OnShow(GameApplication*, std::shared_ptr<UIChallengeRaceLoseData> data)
{
    func = data ? data->func : VoidDelegate();
    const auto& c = ConstValueDataProvider::GetInstance().BaseConfig();
    if (auto* music = MusicManager::GetInstance(); music && c && !c->Sound_game_lose.empty()) {
        music->PlaySoundEffect(c->Sound_game_lose, 0.0f, false, 0.5f);
    }
}

void UIChallengeRaceLoseController::OnHide()
{
    // Taken out first: the next round closes and reopens screens while it runs.
    VoidDelegate next = std::move(func);
    func = VoidDelegate();
    if (next) {
        next();
    }
}
