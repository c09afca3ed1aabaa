#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Delegates.h"

class GDChallenge;
class RespEndChallenge;

// The show data of the challenge flow: the start screen, the target search, the race in the
// target's park, its loss dialog, the result with the roulette, and the challenge log.

// "UIStart": the tab to select.
enum class UIStartType : int32_t { unkown = 0, Map = 1, Pvp = 2 };

struct UIStartData {
    UIStartType type = UIStartType::unkown;
};

// "UIChallenge": the target a search found; both empty when the park hub opens the screen.
struct UIChallengeData {
    std::string ChallengeId;
    std::string ChallengeAddress;
};

// "UIChallengeRace": the challenge; the client state keeps the current one to reopen the
// screen for the next round. The warning overlay shows on the first round only.
class UIChallengeRaceData {
public:
    virtual ~UIChallengeRaceData() = default;
    std::shared_ptr<GDChallenge> info;
    bool isShowTips = true;
};

// "UIChallengeRaceLose": func (the next round) runs when the dialog is hidden.
struct UIChallengeRaceLoseData {
    VoidDelegate func;
};

// "UIChallengeRaceWin": the server's answer to the won race; homeFunc closes the race screen
// and lets its queued task finish.
struct UIChallengeRaceWinData {
    std::shared_ptr<GDChallenge> curChallenge;
    std::shared_ptr<RespEndChallenge> result;
    VoidDelegate homeFunc;
};

// "UILog": no fields.
struct UILogData {};
