/*
 * Supplies a stage's texts, prefab path and tutorial flag, and works out the money reward from the
 * loaded constants. The constants must be loaded before a reward is asked for.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/rows/RowSupport.h"

namespace {

// The whole number at or above v, kept inside the int range.
int32_t CeilToInt(float v)
{
    const float c = std::ceil(v);
    // The negated comparison also catches NaN, which ends up as the minimum.
    if (!(c > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
        return std::numeric_limits<int32_t>::min();
    }
    // As a float the int maximum rounds up to 2147483648, so every value that passes this test
    // fits the cast below.
    if (!(c < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(c);
}

}  // namespace

std::string Maps::GetName() const
{
    return RowSupport::Text(Name);
}

std::string Maps::PrefabUrl() const
{
    return "Assets/ResourcesDynamic/Prefab/Stages/" + Prefab + ".prefab";
}

bool Maps::IsTeachingMap() const
{
    return IsTutorial == 1;
}

MoneyNumData Maps::GetReward(int32_t mapid, float dance) const
{
    const auto& constants = ConstValueDataProvider::GetInstance()._BaseConfig;
    if (!constants) {
        throw std::runtime_error("stage reward asked before the constants are loaded");
    }
    // Both bounds in float, as the stage result computes them.
    const float byDrive = constants->Win_addmoney_calue * dance + 2.0f;
    const float byStage = static_cast<float>(std::max(mapid, 1)) * 0.5f * constants->Win_addmoney_topvalue;
    // The smaller bound wins and is then rounded up: bounds of 6.5 and 9 give 7.
    return MoneyNumData(10001, CeilToInt(std::min(byDrive, byStage)));
}
