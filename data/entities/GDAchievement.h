#pragma once

#include <memory>
#include <string>

#include "data/entities/GDAchievementBase.h"
#include "data/entities/RewardType.h"

struct Chengjius;

// One achievement's progress with its reward state and texts.
class GDAchievement : public GDAchievementBase {
public:
    // The achievement's row, looked up anew at every read; none when the configuration lacks it.
    std::shared_ptr<::Chengjius> data() const;
    // Claimed, reached or not yet reached; throws when the row is missing (callers test data
    // first).
    CommonEnum::RewardType RewardType() const;
    std::string ProgressShowText() const;
    // The date the reward was taken, as the string table writes dates.
    std::string GetCompleteTime() const;
};
