#pragma once

#include <memory>
#include <string>

#include "data/entities/GDDailyTaskBase.h"
#include "data/entities/RewardType.h"

struct Tasks;

// One daily or weekly task's progress with its reward state and progress text.
class GDDailyTask : public GDDailyTaskBase {
public:
    // The task's row, looked up anew at every read; none when the configuration lacks it.
    std::shared_ptr<::Tasks> data() const;
    // Claimed, reached or not yet reached; throws when the row is missing (callers test data
    // first).
    CommonEnum::RewardType RewardType() const;
    std::string ProgressShowText() const;
};
