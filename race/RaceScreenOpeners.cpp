/*
 * Opens race dialogs through one replaceable function per dialog, falling back to a plain panel
 * pushed under the dialog's name. The Open methods look at the std::function members on each call,
 * so an opener installed later takes effect from the next call.
 */
#include "race/RaceScreenOpeners.h"

#include "app/GameApplication.h"
#include "race/RacePanelOpeners.h"
#include "ui/framework/GUIManager.h"

namespace {

template <typename Data>
bool OpenPlain(GameApplication* game, const char* name, std::shared_ptr<Data> data)
{
    // Without a game or its panel manager nothing is pushed, and the caller sees the same false as
    // for a failed push.
    if (!game || !game->guiManager) {
        return false;
    }
    return game->guiManager->PushPanel<RaceShowDataPanel<Data>>(name, std::move(data)) != nullptr;
}

}  // namespace

RaceScreenOpeners& RaceScreenOpeners::Instance()
{
    static RaceScreenOpeners openers;
    return openers;
}

bool RaceScreenOpeners::OpenGamePause(GameApplication* game, std::shared_ptr<UIGamePauseData> data) const
{
    // Just one branch of the conditional runs, so data is moved once, into the opener or into the
    // plain panel.
    return gamePause ? gamePause(game, std::move(data)) : OpenPlain(game, "UIGamePause", std::move(data));
}

bool RaceScreenOpeners::OpenMapBackPlay(GameApplication* game, std::shared_ptr<IUIMapBackPlayData> data) const
{
    return mapBackPlay ? mapBackPlay(game, std::move(data)) : OpenPlain(game, "IUIMapBackPlay", std::move(data));
}

bool RaceScreenOpeners::OpenBackPlay(GameApplication* game, std::shared_ptr<RacePanelBackPlayData> data) const
{
    return backPlay ? backPlay(game, std::move(data)) : OpenPlain(game, "RacePanelBackPlay", std::move(data));
}

bool RaceScreenOpeners::OpenChallengeRaceWin(GameApplication* game, std::shared_ptr<UIChallengeRaceWinData> data) const
{
    return challengeRaceWin ? challengeRaceWin(game, std::move(data))
                            : OpenPlain(game, "UIChallengeRaceWin", std::move(data));
}
