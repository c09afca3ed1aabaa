#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/Delegates.h"
#include "data/config/MoneyNumData.h"
#include "race/RaceEnums.h"
#include "ui/framework/AwardRecord.h"

// The show data the race-end operations push. The result screens read them; closedFun is
// run when the screen is hidden and lets the serial task queue go on.

// "UIResult": the normal stage's result.
struct UIResultData {
    int32_t reason = static_cast<int32_t>(RaceEndReason::Completed);  // Completed is a win
    MoneyNumData money;                                               // first award (wins only)
    std::map<int32_t, std::shared_ptr<GDAward>> moneyDic;             // every award (wins only)
    VoidDelegate closedFun;
};

// "IUIEditStageResult": the custom stage's result.
struct IUIEditStageResultData {
    int32_t reason = static_cast<int32_t>(RaceEndReason::Completed);
    VoidDelegate closedFun;
};

// "UIBianJiRaceLose": the validation drive was lost.
struct UIBianJiRaceLoseData {};

// "UIBianJiLose": the park editor's drive hit something.
struct UIBianJiLoseData {};
