/*
 * Keeps the current quality level and a list of the changes asked for in one process-wide state,
 * with the fixed name list setting the valid range.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    int level = -1;  // -1: the device's own, the highest
    std::vector<QualitySettings::Change> changes;
};

State& Current()
{
    static State state;
    return state;
}

int Clamp(int level) { return std::clamp(level, 0, QualitySettings::LevelCount() - 1); }

}  // namespace

const std::vector<std::string>& QualitySettings::Names()
{
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

int QualitySettings::GetQualityLevel()
{
    const int level = Current().level;
    // Resolved on reading, so an unset level follows the length of the name list: six names give
    // 5.
    return level < 0 ? LevelCount() - 1 : level;
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges)
{
    State& s = Current();
    s.level = Clamp(level);
    // Keeps both the request and the result: asking for 9 records requested 9 and level 5.
    s.changes.push_back({level, s.level, applyExpensiveChanges});
}

const std::vector<QualitySettings::Change>& QualitySettings::Changes() { return Current().changes; }

void QualitySettings::Reset(int startLevel)
{
    State& s = Current();
    s.level = startLevel < 0 ? -1 : Clamp(startLevel);
    s.changes.clear();
}

}  // namespace engine
