#pragma once

#include <functional>
#include <memory>

#include "race/UIChallengeRaceData.h"

class GameApplication;

// How the challenge screens reach each other across the folders: the start screen opens
// the target search (a park screen), the target search opens the race in the target's
// park. Each screen installs its opener when it is registered; until then a plain panel
// of that name holds the show data (RaceShowDataPanel). Returns whether a panel opened.
struct ChallengeScreenOpeners {
    std::function<bool(GameApplication*, std::shared_ptr<UIChallengeData>)> challenge;
    std::function<bool(GameApplication*, std::shared_ptr<UIChallengeRaceData>)> challengeRace;

    static ChallengeScreenOpeners& Instance();

    bool OpenChallenge(GameApplication* game, std::shared_ptr<UIChallengeData> data) const;
    bool OpenChallengeRace(GameApplication* game, std::shared_ptr<UIChallengeRaceData> data) const;
};
