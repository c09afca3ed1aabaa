#pragma once

#include "net/messages/RespEndChallengeBase.h"

// The answer to ending a challenge; the roulette's outcome is read through clientIsWin.
class RespEndChallenge : public RespEndChallengeBase {
public:
    // True exactly when the roulette landed on the winning sector (Index 1); computed on
    // each read, nothing on the wire.
    bool clientIsWin() const { return Index == 1; }
};
