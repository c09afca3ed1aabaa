/*
 * Answers level, cost, refund and buff questions for a placed building. TemplateId leads to the
 * kind row, whose BuildIds lead to one row per level. LevelRow does that walk for the current and
 * the next level and returns null outside the list; methods that cannot go on without a row throw
 * instead.
 */
#include "data/entities/GDBuilding.h"

#include "data/config/BuffInfo.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/RuleSupport.h"

std::shared_ptr<Building> GDBuilding::buildingData() const { return BuildingDataProvider::GetInstance().GetData(TemplateId); }

// Level 1 is BuildIds[0]. The 64-bit parameter lets nextData add one to the highest 32-bit level
// without overflow.
std::shared_ptr<BuildingLevelUp> GDBuilding::LevelRow(int64_t level) const
{
    const auto kind = buildingData();
    if (!kind || level < 1 || level > static_cast<int64_t>(kind->BuildIds.size())) {
        return nullptr;
    }
    return BuildingLevelUpDataProvider::GetInstance().GetData(kind->BuildIds[static_cast<size_t>(level - 1)]);
}

std::shared_ptr<BuildingLevelUp> GDBuilding::data() const { return LevelRow(Level); }

std::shared_ptr<BuildingLevelUp> GDBuilding::nextData() const { return LevelRow(int64_t{Level} + 1); }

CommonEnum::BuildingType GDBuilding::buildingType() const
{
    return static_cast<CommonEnum::BuildingType>(
        RuleSupport::RequireRow(buildingData(), "GDBuilding.buildingType", "Building", TemplateId)->Type);
}

int64_t GDBuilding::EndCDTime() const
{
    const int64_t interval = RuleSupport::Constants("GDBuilding.EndCDTime").BuildChanTime;
    // BuildChanTime is in seconds and LastUpdateTime in milliseconds: an interval of 60 adds
    // 60000. The 64-bit interval keeps the product from overflowing.
    return LastUpdateTime + interval * 1000;
}

bool GDBuilding::IsMaxLevel() const
{
    const auto kind = RuleSupport::RequireRow(buildingData(), "GDBuilding.IsMaxLevel", "Building", TemplateId);
    // With three level rows this is true from level 3 on, exactly where nextData has nothing more
    // to return.
    return int64_t{Level} >= static_cast<int64_t>(kind->BuildIds.size());
}

MoneyNumData GDBuilding::CostLevelUp() const
{
    const auto row = data();
    if (!row) {
        throw std::out_of_range(fmt::format("GDBuilding.CostLevelUp: building {} (kind {}) has no level row for level {}",
                                            Id, TemplateId, Level));
    }
    return MoneyNumData(row->LevelupCostId, row->LevelupCostNum);
}

MoneyNumData GDBuilding::GetBackCost() const
{
    int64_t sum = 0;
    int32_t currency = 0;
    const auto kind = buildingData();
    if (kind) {
        // Adds the rows of levels 1 up to Level; a Level beyond the list stops at its end. Level
        // rows costing 100, 200 and 305 give 605 at level 3, and the refund is 302.
        for (size_t i = 0; i < kind->BuildIds.size() && static_cast<int64_t>(i) + 1 <= Level; ++i) {
            const auto row = RuleSupport::RequireRow(BuildingLevelUpDataProvider::GetInstance().GetData(kind->BuildIds[i]),
                                                     "GDBuilding.GetBackCost", "BuildingLevelUp", kind->BuildIds[i]);
            sum += row->LevelupCostNum;
            // The refund takes the currency of the last row added, as the amounts are summed
            // without conversion.
            currency = row->LevelupCostId;
        }
    } else if (Level >= 1) {
        // A missing kind matters only when there are levels to refund; below level 1 the result is
        // zero with currency 0.
        RuleSupport::ThrowMissingRow("GDBuilding.GetBackCost", "Building", TemplateId);
    }
    // Half of a 32-bit sum, halved in single precision and cut toward zero.
    const float half = static_cast<float>(static_cast<int32_t>(sum)) * 0.5f;
    return MoneyNumData(currency, static_cast<int32_t>(half));
}

std::shared_ptr<BuffInfo> GDBuilding::GetBuff() const
{
    const auto row = data();
    if (!row) {
        throw std::out_of_range(fmt::format("GDBuilding.GetBuff: building {} (kind {}) has no level row for level {}", Id,
                                            TemplateId, Level));
    }
    return std::make_shared<BuffInfo>(row->DoType, row->BuffLv);
}
