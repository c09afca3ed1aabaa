// The engine's render-quality levels: read, set (clamped) and recorded.

#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"

namespace {

using engine::QualitySettings;

// Walks one process-wide quality level through a reset, four requests and a second reset, so each
// check relies on what the step before left behind.
TEST(QualitySettingsTest, LevelsAreClampedRecordedAndResetToTheDevicesOwn)
{
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::LevelCount(), 6);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);  // the device starts at its highest
    EXPECT_TRUE(QualitySettings::Changes().empty());

    struct Case {
        int requested, level;
    };
    // 9 and -2 fall outside 0 to 5 and land on the nearest end, while the record keeps the number
    // asked for.
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{9, 5}, Case{-2, 0}}) {
        QualitySettings::SetQualityLevel(c.requested);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.requested;
        EXPECT_EQ(QualitySettings::Changes().back().requested, c.requested);
        EXPECT_EQ(QualitySettings::Changes().back().level, c.level);
    }
    EXPECT_EQ(QualitySettings::Changes().size(), 4u);

    QualitySettings::Reset(4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_TRUE(QualitySettings::Changes().empty());
    // The level outlives the test, so it is put back for whatever runs next.
    QualitySettings::Reset();
}

}  // namespace
