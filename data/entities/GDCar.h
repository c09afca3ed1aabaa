#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/config/MoneyNumData.h"
#include "data/entities/GDCarBase.h"

struct BuffInfo;
struct Cars;

// One owned car of the park mode with its price, level, challenge and cooldown rules. The
// answers are read anew from the fields and the configuration at every call; the cooldown
// ones move with the device clock.
class GDCar : public GDCarBase {
public:
    // The car's template row; throws std::out_of_range when the configuration lacks it.
    std::shared_ptr<::Cars> Config() const;

    // The gold the car is worth: its price plus the level-ups paid for, diamonds in gold.
    int32_t SellPrice() const;
    // At the last level the level-up offers stop (one level before IsMaxLevel).
    bool IsLevelMax() const;
    bool IsMaxLevel() const;
    // The price of the next level-up; none once IsLevelMax.
    std::optional<MoneyNumData> LevelUpCost() const;

    int32_t ChallengeAward() const;
    int32_t ChallengeIntervalSecond() const;
    int32_t NextLevelChallengeAward() const;
    int32_t NextLevelChallengeIntervalSecond() const;

    std::shared_ptr<BuffInfo> GetBaseBuff() const;
    // None when no extra buff was rolled.
    std::shared_ptr<BuffInfo> GetRandomBuff() const;
    std::vector<int32_t> GetSkillList() const;
    std::vector<std::shared_ptr<BuffInfo>> GetBuffList() const;

    // The cooldown factor of the car's level, 0 outside the table.
    float GetValue() const;
    // The cooldown in seconds.
    int32_t GetDelyTime() const;
    // The end of the cooldown, in seconds since the epoch.
    int32_t GeEndTime() const;
    // Seconds of cooldown left on the device clock; negative once it is over.
    int32_t GetLeftTime() const;
    bool IsFree() const;
    // The diamonds that end the cooldown at once (only meaningful while not free).
    MoneyNumData GetFnishedCost() const;

    // Orders cars by their creation time in whole seconds; cars obtained within the same
    // second keep the order they had.
    static void SortByCreateTime(std::vector<std::shared_ptr<GDCar>>& cars);

private:
    float LevelFactor(int32_t level) const;
};
