/*
 * Derives display texts, prices and skills from a car template row. Level-up costs and random
 * skills come from parallel or paired lists whose lengths may differ, so the methods check sizes
 * before indexing.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/config/rows/RowSupport.h"
#include "engine/Random.h"

std::string Cars::GetName() const
{
    return RowSupport::Text(Name);
}

int32_t Cars::GetMaxPower() const
{
    return MaxCount;
}

std::string Cars::GetRewardPro() const
{
    const float percent = RewardTiaoZhan * 100.0f;
    // The percentage is not rounded, only written in its shortest form: 0.25 gives "25%".
    return TextFormat::Format("{0}%", percent);
}

MoneyNumData Cars::GetPrice() const
{
    return MoneyNumData(PriceId, PriceNum);
}

std::vector<MoneyNumData> Cars::GetLevelUpCosts() const
{
    // The last cost entry belongs to no further level.
    std::vector<MoneyNumData> costs;
    // Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping around. Four
    // ids with two amounts yield two costs.
    for (size_t i = 0; i + 1 < LevelupCostId.size(); ++i) {
        if (i < LevelupCostNum.size()) {
            costs.emplace_back(LevelupCostId[i], LevelupCostNum[i]);
        }
    }
    return costs;
}

BuffLvData Cars::GetRandomSkill() const
{
    if (RandomSkillId.empty() || RandomSkillLv.empty()) {
        throw std::out_of_range(fmt::format("car {} has no random skills to draw from", Id));
    }
    auto& random = engine::Random::Current();
    // Id and level are drawn independently, so any listed level can accompany any listed skill.
    const auto id = RandomSkillId[static_cast<size_t>(random.Range(0, static_cast<int>(RandomSkillId.size())))];
    const auto lv = RandomSkillLv[static_cast<size_t>(random.Range(0, static_cast<int>(RandomSkillLv.size())))];
    return BuffLvData(id, lv);
}

BuffLvData Cars::GetBaseSkill() const
{
    return BuffLvData(SkillId, SkillLv);
}

std::string Cars::PrefabUrl() const
{
    return RowSupport::PrefabPath("Assets/ResourcesDynamic/Prefab/Cars", Prefab);
}
