/*
 * Plays the configured loss sound, and stays silent when the music manager, the base config or the
 * sound name is missing.
 */
#include "race/RaceLossDialog.h"

#include "app/MusicManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"

void PlayRaceLossSound()
{
    const BaseConfig* c = ConstValueDataProvider::GetInstance().BaseConfig().get();
    if (auto* music = MusicManager::GetInstance(); music && c && !c->Sound_game_lose.empty()) {
        music->PlaySoundEffect(c->Sound_game_lose, 0.0f, false, 0.5f);
    }
}
