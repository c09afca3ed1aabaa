/*
 * Computes a car's worth, level-up price, challenge values and cooldown from its stored fields,
 * its template row and the constants. Config fetches the row for nearly all of these. The cooldown
 * is a chain: GetValue gives the factor, GetDelyTime the length, GeEndTime the end and GetLeftTime
 * the rest, from which IsFree and GetFnishedCost follow. LastUseTime is in milliseconds, while the
 * chain works in seconds.
 */
#include "data/entities/GDCar.h"

#include <algorithm>
#include <cmath>

#include "data/config/BuffInfo.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/RuleSupport.h"

namespace {

constexpr int32_t DiamondId = 10002;

}  // namespace

std::shared_ptr<Cars> GDCar::Config() const
{
    return RuleSupport::RequireRow(CarDataProvider::GetInstance().GetDataById(TemplateId), "GDCar.Config", "Cars",
                                   TemplateId);
}

int32_t GDCar::SellPrice() const
{
    const auto row = Config();
    const int64_t diamondToGold = RuleSupport::Constants("GDCar.SellPrice").Diamond_To_Gold;
    const auto worth = [diamondToGold](int32_t item, int32_t amount) -> int64_t {
        // The 64-bit rate makes the product 64-bit too. Items other than diamonds count at face
        // value.
        return item == DiamondId ? amount * diamondToGold : amount;
    };
    // A car priced 1000 gold with level-ups of 200 gold and 5 diamonds, at 10 gold a diamond, is
    // worth 1250 at level 3.
    int64_t price = worth(row->PriceId, row->PriceNum);
    // Level L has paid the level-ups 0 .. L - 2.
    for (int64_t i = 0; i <= int64_t{Level} - 2; ++i) {
        price += worth(RuleSupport::RequireEntry(row->LevelupCostId, i, "GDCar.SellPrice", "LevelupCostId"),
                       RuleSupport::RequireEntry(row->LevelupCostNum, i, "GDCar.SellPrice", "LevelupCostNum"));
    }
    // The price is a 32-bit amount; a sum beyond it wraps as the server's arithmetic does.
    return static_cast<int32_t>(price);
}

bool GDCar::IsLevelMax() const
{
    // Five cost entries make this true from level 4 and IsMaxLevel from level 5. The signed cast
    // matters: an empty list gives -1 here instead of a huge unsigned number.
    return int64_t{Level} >= static_cast<int64_t>(Config()->LevelupCostId.size()) - 1;
}

bool GDCar::IsMaxLevel() const
{
    return int64_t{Level} >= static_cast<int64_t>(Config()->LevelupCostId.size());
}

std::optional<MoneyNumData> GDCar::LevelUpCost() const
{
    // This test keeps the last cost entry from being offered.
    if (IsLevelMax()) {
        return std::nullopt;
    }
    const auto row = Config();
    return MoneyNumData(RuleSupport::RequireEntry(row->LevelupCostId, Level, "GDCar.LevelUpCost", "LevelupCostId"),
                        RuleSupport::RequireEntry(row->LevelupCostNum, Level, "GDCar.LevelUpCost", "LevelupCostNum"));
}

float GDCar::LevelFactor(int32_t level) const
{
    // The level itself is the index here, without subtracting one as GetValue does.
    return RuleSupport::RequireEntry(RuleSupport::Constants("GDCar").Car_LevelUp_Value, level, "GDCar",
                                     "Car_LevelUp_Value");
}

// The challenge values widen the float factors to double before rounding.
int32_t GDCar::ChallengeAward() const
{
    const double factor = LevelFactor(Level);
    // Awards are rounded down, so 62.5 counts as 62.
    return static_cast<int32_t>(std::floor((factor + 1.0) * static_cast<double>(Config()->RewardTiaoZhan)));
}

int32_t GDCar::ChallengeIntervalSecond() const
{
    const double factor = LevelFactor(Level);
    // A larger factor shortens the interval, and a started second counts in full: DelayWin 50 with
    // factor 0.25 gives 37.5, hence 38.
    return static_cast<int32_t>(std::ceil((1.0 - factor) * static_cast<double>(Config()->DelayWin)));
}

int32_t GDCar::NextLevelChallengeAward() const
{
    // At the last offered level the preview repeats the current value, so no factor is read for a
    // level beyond it.
    if (IsLevelMax()) {
        return ChallengeAward();
    }
    const double factor = LevelFactor(Level + 1);
    return static_cast<int32_t>(std::floor((factor + 1.0) * static_cast<double>(Config()->RewardTiaoZhan)));
}

int32_t GDCar::NextLevelChallengeIntervalSecond() const
{
    if (IsLevelMax()) {
        return ChallengeIntervalSecond();
    }
    const double factor = LevelFactor(Level + 1);
    return static_cast<int32_t>(std::ceil((1.0 - factor) * static_cast<double>(Config()->DelayWin)));
}

std::shared_ptr<BuffInfo> GDCar::GetBaseBuff() const
{
    const auto row = Config();
    return std::make_shared<BuffInfo>(row->SkillId, row->SkillLv);
}

std::shared_ptr<BuffInfo> GDCar::GetRandomBuff() const
{
    // A SkillId of 0 marks a car without an extra buff.
    if (SkillId == 0) {
        return nullptr;
    }
    return std::make_shared<BuffInfo>(SkillId, SkillLevel);
}

std::vector<int32_t> GDCar::GetSkillList() const { return Config()->RandomSkillId; }

// The list has two entries in fixed order, base buff first; the second is null when there is no
// extra buff, so callers must test it.
std::vector<std::shared_ptr<BuffInfo>> GDCar::GetBuffList() const { return {GetBaseBuff(), GetRandomBuff()}; }

// The cooldown reads the factor one level lower than the challenge values do.
float GDCar::GetValue() const
{
    const auto& factors = RuleSupport::Constants("GDCar.GetValue").Car_LevelUp_Value;
    if (Level >= 1 && static_cast<size_t>(Level) <= factors.size()) {
        return factors[static_cast<size_t>(Level - 1)];
    }
    return 0.0f;
}

int32_t GDCar::GetDelyTime() const
{
    const int32_t delayWin = Config()->DelayWin;
    const float extra = GetValue() * static_cast<float>(delayWin);
    // The factor adds to the base time, with the fraction dropped: 50 seconds and factor 0.25 give
    // 50 + 12 = 62. Outside the factor table the base time stands alone.
    return delayWin + static_cast<int32_t>(extra);
}

int32_t GDCar::GeEndTime() const
{
    // Milliseconds are cut to whole seconds before adding: a LastUseTime of 10500 with a cooldown
    // of 62 ends at 72.
    return static_cast<int32_t>(int64_t{GetDelyTime()} + LastUseTime / 1000);
}

int32_t GDCar::GetLeftTime() const
{
    return static_cast<int32_t>(int64_t{GeEndTime()} - RuleSupport::LocalTimeStamp());
}

// A LastUseTime of 0 means free at once, without reading the template row.
bool GDCar::IsFree() const { return LastUseTime == 0 || GetLeftTime() <= 0; }

MoneyNumData GDCar::GetFnishedCost() const
{
    const float left = static_cast<float>(GetLeftTime());
    // One diamond pays for each started 180 seconds, so 181 seconds cost 2. With time overrun the
    // amount becomes zero or negative, hence the need to test IsFree first.
    return MoneyNumData(DiamondId, static_cast<int32_t>(std::ceil(left / 180.0f)));
}

void GDCar::SortByCreateTime(std::vector<std::shared_ptr<GDCar>>& cars)
{
    // Whole seconds as a key make a strict ordering; comparing the difference of two times
    // in whole seconds would call cars less than a second apart equal to both neighbours.
    std::stable_sort(cars.begin(), cars.end(), [](const std::shared_ptr<GDCar>& a, const std::shared_ptr<GDCar>& b) {
        // Null entries go behind all cars, and two nulls compare as equal, which keeps the
        // ordering strict.
        if (!a || !b) {
            return a && !b;
        }
        return a->CreateTime / 1000 < b->CreateTime / 1000;
    });
}
