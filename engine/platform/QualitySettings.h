#pragma once

#include <string>
#include <vector>

namespace engine {

// The render-quality levels of the device: a fixed list of named levels, the current one,
// and every change the game made (nothing is rendered here, so tests read the record).
// The level is a property of the running application; it is not stored between runs.
//
//     engine::QualitySettings::SetQualityLevel(3);
//     int level = engine::QualitySettings::GetQualityLevel();   // 3
class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra": levels 0 to 5.
    static const std::vector<std::string>& Names();
    static int LevelCount() { return static_cast<int>(Names().size()); }

    // The level the device starts with is the highest, unless set.
    static int GetQualityLevel();
    // A level outside the list is clamped to its ends; every call is recorded.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    struct Change {
        int requested = 0;
        int level = 0;
        bool applyExpensiveChanges = true;
    };
    static const std::vector<Change>& Changes();

    // Back to the device's level, with nothing recorded; startLevel is the level the next
    // run starts with (clamped).
    static void Reset(int startLevel = -1);
};

}  // namespace engine
