#pragma once

// Show data of the challenge race screen; the client state keeps the current one to
// reopen that screen for the next round.
class UIChallengeRaceData {
public:
    virtual ~UIChallengeRaceData() = default;
};
