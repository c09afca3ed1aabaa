/*
 * Checks the shared game state on fresh local instances, so nothing carries over between tests:
 * the validation-drive streak and its event, the completed-id lists, the rejected name cards and
 * the starting values.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameDataManager.h"

namespace {

TEST(GameDataManager, ValidationDriveStreakAndItsEvent)
{
    GameDataManager state;
    std::vector<int> payloads;
    state.AddChangeFunc([&](GameDataType kind, const std::any& payload) {
        EXPECT_EQ(kind, GameDataType::UpdateBianJiSuccTimes);
        payloads.push_back(std::any_cast<int>(payload));
    });
    state.OnChangedBianJiRacePlayTimesByResult(true);
    state.OnChangedBianJiRacePlayTimesByResult(true);
    state.OnChangedBianJiRacePlayTimesByResult(true);
    EXPECT_EQ(state.editPlayTime, 3);
    state.OnChangedBianJiRacePlayTimesByResult(false);
    EXPECT_EQ(state.editPlayTime, 0);
    // The event only says that something changed: its payload is 0 each time, even when the streak
    // is 3, so listeners must read editPlayTime themselves.
    EXPECT_EQ(payloads, (std::vector<int>{0, 0, 0, 0}));
}

TEST(GameDataManager, CompletedIdsAreAddedOnceInOrder)
{
    GameDataManager state;
    state.AddTaskCompleteIds({5, 3});
    // Duplicates are dropped against the stored ids and within the same call: 3 and 5 are known,
    // and the second 7 repeats the first.
    state.AddTaskCompleteIds({3, 7, 5, 7});
    EXPECT_EQ(state.taskCompleteIds, (std::vector<int32_t>{5, 3, 7}));
    state.AddChengJiuCompleteIds({1});
    state.ClearIds();
    EXPECT_TRUE(state.taskCompleteIds.empty());
    EXPECT_TRUE(state.chengjiuCompleteIds.empty());
}

TEST(GameDataManager, RejectedNameCards)
{
    GameDataManager state;
    EXPECT_FALSE(state.IsNameCardEd("Li", "110"));
    state.addNameCard("Li", "110");
    EXPECT_TRUE(state.IsNameCardEd("Li", "110"));
    EXPECT_FALSE(state.IsNameCardEd("Li", "111"));
    // Adding the same name and number twice throws, so callers ask IsNameCardEd first.
    EXPECT_THROW(state.addNameCard("Li", "110"), std::invalid_argument);
}

TEST(GameDataManager, InitialValues)
{
    GameDataManager state;
    EXPECT_FLOAT_EQ(state.cameraMoveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(state.cameraScaleSpeed, 100.0f);
    EXPECT_TRUE(state.IsShowUITaskChengJiuComplete);
    EXPECT_FALSE(state.IsTest);
    EXPECT_TRUE(state.mapDic.empty());
    EXPECT_EQ(state.searchMaCode, "");
}

}  // namespace
