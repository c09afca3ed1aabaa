#pragma once

#include <functional>
#include <memory>

#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"

class GameApplication;

// How the race screen opens the dialogs it pushes by name (pause, hint advert, hint
// replay). Each dialog installs its opener when it is built; until then the screen opens
// a plain panel of that name holding the show data (RaceShowDataPanel). Returns whether a
// panel opened.
struct RaceScreenOpeners {
    std::function<bool(GameApplication*, std::shared_ptr<UIGamePauseData>)> gamePause;
    std::function<bool(GameApplication*, std::shared_ptr<IUIMapBackPlayData>)> mapBackPlay;
    std::function<bool(GameApplication*, std::shared_ptr<RacePanelBackPlayData>)> backPlay;
    std::function<bool(GameApplication*, std::shared_ptr<UIChallengeRaceWinData>)> challengeRaceWin;

    static RaceScreenOpeners& Instance();

    bool OpenGamePause(GameApplication* game, std::shared_ptr<UIGamePauseData> data) const;
    bool OpenMapBackPlay(GameApplication* game, std::shared_ptr<IUIMapBackPlayData> data) const;
    bool OpenBackPlay(GameApplication* game, std::shared_ptr<RacePanelBackPlayData> data) const;
    bool OpenChallengeRaceWin(GameApplication* game, std::shared_ptr<UIChallengeRaceWinData> data) const;
};
