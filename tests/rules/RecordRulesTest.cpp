/*
 * Checks achievement and daily task records: the state of their reward, the progress text and the
 * completion date. Each record finds its row through TemplateId in the tables the fixture has
 * installed, achievement 1 and task 2, both with a target of 10. The completion date needs no row
 * but depends on the driver's clock.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/entities/GDAchievement.h"
#include "data/entities/GDDailyTask.h"
#include "engine/TestDriver.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using CommonEnum::RewardType;
using rules_test::Tables;

class RecordRules : public testing::Test {
protected:
    void SetUp() override
    {
        auto achievement = std::make_shared<Chengjius>();
        achievement->Id = 1;
        achievement->Target = 10;
        tables.achievements.push_back(achievement);
        auto task = std::make_shared<Tasks>();
        task->Id = 2;
        task->Target = 10;
        tables.tasks.push_back(task);
        tables.Text("UITaskItem_jindu", "{0}/{1}");
        tables.Text("Txt_UITask_Progress", "progress {0} of {1}");
        tables.Text("Txt_UIAchievement_CompletedTime", "{0}-{1}-{2}");
        // Comes last, since rows and texts added later would not reach the providers.
        tables.Install();
    }
    void TearDown() override { Tables::Reset(); }

    engine::TestDriver driver;
    Tables tables;
};

// One list serves both records, since their states must agree. The target itself counts as
// reached. A value of 1 << 33 has 32 zero low bits and would read as 0 if it were cut, giving
// noCanGet instead of canGet.
TEST_F(RecordRules, RewardStates)
{
    struct Case {
        bool isGot;
        int64_t progress;
        RewardType state;
    };
    const Case cases[] = {
        {true, 3, RewardType::complete},      // claimed wins over the progress
        {false, 9, RewardType::noCanGet},
        {false, 10, RewardType::canGet},
        {false, 11, RewardType::canGet},
        {false, int64_t{1} << 33, RewardType::canGet},  // a 64-bit progress is compared whole
        {false, -(int64_t{1} << 33), RewardType::noCanGet},
    };
    for (const auto& c : cases) {
        GDAchievement achievement;
        achievement.TemplateId = 1;
        achievement.IsGot = c.isGot;
        achievement.Progress = c.progress;
        EXPECT_EQ(achievement.RewardType(), c.state) << c.isGot << " " << c.progress;
        GDDailyTask task;
        task.TemplateId = 2;
        task.IsGot = c.isGot;
        task.Progress = c.progress;
        EXPECT_EQ(task.RewardType(), c.state) << c.isGot << " " << c.progress;
    }
}

// The two patterns differ, so a record that took the other's key would fail here: 4/10 in place of
// progress 4 of 10.
TEST_F(RecordRules, ProgressTextsUseTheirOwnKeys)
{
    GDAchievement achievement;
    achievement.TemplateId = 1;
    achievement.Progress = int64_t{1} << 33;
    EXPECT_EQ(achievement.ProgressShowText(), "8589934592/10");
    GDDailyTask task;
    task.TemplateId = 2;
    task.Progress = 4;
    EXPECT_EQ(task.ProgressShowText(), "progress 4 of 10");
}

// The plain lookup gives null for a missing row, and the rules built on it throw.
TEST_F(RecordRules, MissingRowIsAClearError)
{
    GDAchievement achievement;
    achievement.TemplateId = 5;
    EXPECT_EQ(achievement.data(), nullptr);
    EXPECT_THROW(achievement.RewardType(), std::out_of_range);
    EXPECT_THROW(achievement.ProgressShowText(), std::out_of_range);
    GDDailyTask task;
    task.TemplateId = 5;
    EXPECT_EQ(task.data(), nullptr);
    EXPECT_THROW(task.RewardType(), std::out_of_range);
}

// GotTime is in milliseconds: 86399999 / 1000 is cut to 86399 seconds, still the first day, while
// 57600 plus an offset of 28800 seconds makes 86400, the start of the second. Month and day get no
// leading zeros.
TEST_F(RecordRules, CompletionDateCutsTheMilliseconds)
{
    struct Case {
        int64_t gotTime;
        int32_t offsetSeconds;
        std::string date;
    };
    const Case cases[] = {
        {1999, 0, "1970-1-1"},
        // 23:59:59.999: rounding the milliseconds would move it to the next day.
        {86399999, 0, "1970-1-1"},
        {86400000, 0, "1970-1-2"},
        {57600000, 8 * 3600, "1970-1-2"},  // 16:00 UTC is midnight eight hours east
        {1700000000000, 0, "2023-11-14"},
    };
    for (const auto& c : cases) {
        driver.Clock().SetLocalOffsetSeconds(c.offsetSeconds);
        GDAchievement achievement;
        achievement.GotTime = c.gotTime;
        EXPECT_EQ(achievement.GetCompleteTime(), c.date) << c.gotTime;
    }
}

}  // namespace
