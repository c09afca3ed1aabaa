#pragma once

#include <string>

#include "app/Delegates.h"
#include "data/config/MoneyNumData.h"
#include "race/RaceEnums.h"

// The payload of the race-end event. Func is what the race screen runs once it has played
// its end effect (it may be empty).
struct RaceEndEventData {
    std::string uiname;
    RaceEndReason Reason = RaceEndReason::Completed;
    RaceEndEffect Effect = RaceEndEffect::Unkow;
    VoidDelegate Func;
    MoneyNumData ChangedMoney;

    void InitMoney(const MoneyNumData& changed) { ChangedMoney = changed; }
};
