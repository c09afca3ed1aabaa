#pragma once

#include <memory>
#include <string>

#include "race/RaceLossDialog.h"
#include "race/UIChallengeRaceData.h"

// "UIChallengeRaceLose": the challenge's loss dialog; closing it starts the next round.
class UIChallengeRaceLoseController : public RaceLossDialog<UIChallengeRaceLoseData> {
public:
    VoidDelegate func;

    std::string UIname() const override { return "UIChallengeRaceLose"; }

protected:
    void Keep(const std::shared_ptr<UIChallengeRaceLoseData>& data) override
    {
        func = data ? data->func : VoidDelegate();
    }
    void OnClosed() override;
};
