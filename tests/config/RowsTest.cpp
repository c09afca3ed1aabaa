/*
 * Checks what the configuration rows compute from their columns: names, prices, rewards, prefab
 * paths and look-ups into other tables. Most tests take a row from the sample configuration in
 * conf_ and compare its answers with literal values; others build a row by hand to reach an edge
 * case. Several answers also depend on shared state outside the row, namely the data providers,
 * the scripted random draws and the stored language. Tests that need other data there set it
 * before asking the row, and the order of those steps matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/BuffInfo.h"
#include "data/config/ConfigDataTool.h"
#include "engine/platform/StoredSettings.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/TempDataFolder.h"

namespace {

class RowsTest : public config_test::SampleFixture {};

// Builds a buff whose values are listed by level, the first one for level 1. The Desc is a text
// key whose text shows the value, which lets a test see the number formatted.
std::shared_ptr<Buff> BuffRow(int32_t id, const char* valueType, std::vector<int32_t> values)
{
    auto row = std::make_shared<Buff>();
    row->Id = id;
    row->ValueType = valueType;
    row->Value = std::move(values);
    row->Desc = "Txt_Buff_Desc_1";
    row->Icon = "icon";
    return row;
}

}  // namespace

TEST_F(RowsTest, StagesAndCars)
{
    const auto stage = conf_->GetMapsById(1);
    EXPECT_EQ(stage->GetName(), "新手教学");
    EXPECT_EQ(stage->PrefabUrl(), "Assets/ResourcesDynamic/Prefab/Stages/Stage_01.prefab");
    EXPECT_TRUE(stage->IsTeachingMap());
    // Stage 3 is the counterexample that keeps the check above from passing for every stage.
    EXPECT_FALSE(conf_->GetMapsById(3)->IsTeachingMap());

    const auto car = conf_->GetCarsById(1002);
    EXPECT_EQ(car->GetName(), "城市SUV");
    // The maximum power is the MaxCount column as it stands, with nothing computed.
    EXPECT_EQ(car->GetMaxPower(), car->MaxCount);
    EXPECT_EQ(car->GetPrice(), MoneyNumData(10001, 800));
    EXPECT_EQ(car->GetBaseSkill(), BuffLvData(2, 1));
    EXPECT_EQ(car->PrefabUrl(), "Assets/ResourcesDynamic/Prefab/Cars/Car_1002.prefab");
    EXPECT_EQ(car->GetRewardPro(), "12.5%");
}

TEST_F(RowsTest, RewardPercentIsComputedInFloat)
{
    Cars car;
    struct Case {
        float factor;
        const char* shown;
    };
    // 0.1f times 100 is exactly 10 in float; in double it would be 10.000000149011612.
    const Case cases[] = {{0.1f, "10%"}, {0.125f, "12.5%"}, {0.0f, "0%"}, {1.5f, "150%"}, {0.07f, "7%"}};
    for (const auto& c : cases) {
        car.RewardTiaoZhan = c.factor;
        EXPECT_EQ(car.GetRewardPro(), c.shown) << c.factor;
    }
}

TEST_F(RowsTest, LevelUpCostsLeaveOutTheLastEntry)
{
    Cars car;
    // The id list and the amount list differ in length on purpose. Leaving out the last of 4 ids
    // gives 3, but only 2 amounts exist, so 2 costs come out.
    car.LevelupCostId = {10001, 10001, 10002, 10002};
    car.LevelupCostNum = {100, 200};
    EXPECT_EQ(car.GetLevelUpCosts(), (std::vector<MoneyNumData>{{10001, 100}, {10001, 200}}));
    car.LevelupCostNum = {100, 200, 3, 4};
    // With 4 ids and 4 amounts the last pair is dropped, which leaves 3.
    EXPECT_EQ(car.GetLevelUpCosts().size(), 3u);
    // The amounts still hold 4 entries here. No ids means no costs, and the count must not go
    // below zero, where an unsigned size would wrap round.
    car.LevelupCostId.clear();
    EXPECT_TRUE(car.GetLevelUpCosts().empty());
}

TEST_F(RowsTest, RandomSkillDrawsEachArrayOnItsOwn)
{
    // Each pair is the index to draw and the number of entries drawn from. A call draws an id out
    // of 3 and then a level out of 2, so two calls use up all four pairs in this order.
    config_test::ScriptDraws({{2, 3}, {1, 2}, {0, 3}, {1, 2}});
    Cars car;
    car.Id = 7;
    car.RandomSkillId = {3, 4, 5};
    car.RandomSkillLv = {1, 2};
    // Index 2 of the ids is 5 and index 1 of the levels is 2. The indexes differ, which shows that
    // the two lists are not drawn as pairs.
    EXPECT_EQ(car.GetRandomSkill(), BuffLvData(5, 2));
    EXPECT_EQ(car.GetRandomSkill(), BuffLvData(3, 2));
    car.RandomSkillLv.clear();
    // An empty list has no entry to draw, and the call throws instead of making up a level.
    EXPECT_THROW(car.GetRandomSkill(), std::out_of_range);
}

TEST_F(RowsTest, StageRewardIsComputedInFloat)
{
    // A copy, so that changing the constants leaves those in conf_ as they were loaded.
    auto constants = std::make_shared<BaseConfig>(*conf_->BaseConfig);
    constants->Win_addmoney_calue = 0.1f;
    constants->Win_addmoney_topvalue = 100.0f;
    ConstValueDataProvider::GetInstance().InitJson(constants);
    const Maps stage;
    // 0.1f * 10 is exactly 1 in float, so the amount is 3; in double it is just above 3 and
    // would round up to 4.
    EXPECT_EQ(stage.GetReward(5, 10.0f), MoneyNumData(10001, 3));
    // Proves that the numbers above really tell float from double: the same sum in double rounds
    // up to 4.
    EXPECT_EQ(static_cast<int>(std::ceil(static_cast<double>(0.1f) * 10.0 + 2.0)), 4);
    // The stage bound: max(id, 1) * 0.5 * top value.
    EXPECT_EQ(stage.GetReward(0, 1000.0f), MoneyNumData(10001, 50));
    // The bound grows with the id: 3 * 0.5 * 100 = 150, well under the uncapped 1002.
    EXPECT_EQ(stage.GetReward(3, 10000.0f), MoneyNumData(10001, 150));
    // The provider shares this object, so the new values count without another InitJson.
    constants->Win_addmoney_calue = 3e38f;
    constants->Win_addmoney_topvalue = 3e38f;
    // Both the amount (3e38 * 10) and the bound (8 * 0.5 * 3e38) overflow float to infinity. The
    // result is held at INT32_MAX, since converting infinity to an int is undefined in C++.
    EXPECT_EQ(stage.GetReward(8, 10.0f).num, INT32_MAX);

    // Without constants there is nothing to compute from, and the reward throws rather than
    // returning zero.
    ConstValueDataProvider::GetInstance().InitJson(nullptr);
    EXPECT_THROW(stage.GetReward(1, 1.0f), std::runtime_error);
}

TEST_F(RowsTest, CarShopsAndCarBoxes)
{
    // A shop without a price gives an empty optional, not a cost of zero, so callers must test it
    // before using the value.
    EXPECT_FALSE(conf_->GetCarShopById(1)->GetCost().has_value());
    EXPECT_EQ(*conf_->GetCarShopById(2)->GetCost(), MoneyNumData(10001, 300));
    EXPECT_EQ(conf_->GetCarShopById(2)->GetCost()->addNum, 0);
    EXPECT_EQ(conf_->GetCarShopById(1)->getCars(), (std::vector<int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(conf_->GetCarShopById(1)->PrefabUrl(), "Assets/ResourcesDynamic/Prefab/CarBox/CarBox_01.prefab");
    EXPECT_EQ(conf_->GetCarShopById(2)->GetName(), "豪华车库");

    const auto box = conf_->GetCarboxById(3);
    EXPECT_EQ(box->PrefabUrl(), "Assets/ResourcesDynamic/Prefab/CarBox/CarBox_Lv3.prefab");
    EXPECT_EQ(box->GetCost_BuyCar(), MoneyNumData(10001, 1500));
    EXPECT_EQ(box->GetCost_LevelUp(), MoneyNumData(10002, 50));
    EXPECT_EQ(box->GetCarIds(), box->Cars);
    // A box that was never filled from a file gives an empty list.
    EXPECT_TRUE(Carbox().GetCarIds().empty());
}

TEST_F(RowsTest, CarBoxLevelFollowsTheStoredLanguage)
{
    // Declared first, so that it outlives every use of the stored settings in this test.
    const TempDataFolder folder;

    const auto box = conf_->GetCarboxById(3);
    // Asked before the test stores a language; the text is the same as for language 0 below.
    EXPECT_EQ(box->GetLv(), "[Lv.3]");
    engine::StoredSettings::Default().SetInt("Language", 1);
    // The same row object now answers differently, so the level text must be built on each call
    // and not be kept from the first one.
    EXPECT_EQ(box->GetLv(), "Lv.3");
    engine::StoredSettings::Default().SetInt("Language", 0);
    EXPECT_EQ(box->GetLv(), "[Lv.3]");
}

TEST_F(RowsTest, TasksShopsAndAchievements)
{
    const auto itemTask = conf_->GetTasksById(103);
    // For this task the pair is a car id and an item id: the second number, 10002, is the Target
    // column and not an amount.
    EXPECT_EQ(itemTask->GetTargetItemNumData(), ItemNumData(9001, 10002));
    // The name is a format: {0} becomes the name of car 9001 and {1} the name of item 10002.
    EXPECT_EQ(itemTask->GetName(), "驾驶神秘车获得钻石");
    // The prefix tells daily tasks from weekly ones, as the next check shows with task 201.
    EXPECT_EQ(itemTask->GetShowText(), "每日任务：驾驶神秘车获得钻石");
    EXPECT_EQ(conf_->GetTasksById(201)->GetShowText(), "每周任务：完成20次停车");
    EXPECT_EQ(itemTask->GetReward(), MoneyNumData(10001, 300));
    EXPECT_EQ(itemTask->GetTarget(), 10002);

    // Only kind 18 treats its name as a format.
    Tasks plain = *itemTask;
    plain.Type = 1;
    EXPECT_EQ(plain.GetName(), "驾驶{0}获得{1}");
    // Without the car or the item the arguments are empty.
    Tasks unknownItem = *itemTask;
    // Target 4 names no item, which empties {1}; clearing the car provider on the next line
    // empties {0}.
    unknownItem.Target = 4;
    // Replaces the cars for the rest of this test, so nothing below may need a car name.
    CarDataProvider::GetInstance().InitJson({});
    EXPECT_EQ(unknownItem.GetName(), "驾驶获得");

    const auto offer = conf_->GetShopById(4);
    MoneyNumData reward(10001, 1000);
    // The offer's extra amount travels in addNum beside the 1000; it is not added to num.
    reward.addNum = 200;
    EXPECT_EQ(offer->GetReward(), reward);
    EXPECT_EQ(offer->GetPrice(), MoneyNumData(10002, 10));
    // Only the reward carries the extra. The price of the same row must not pick it up.
    EXPECT_EQ(offer->GetPrice().addNum, 0);

    const auto achievement = conf_->GetChengjiusById(2);
    EXPECT_EQ(achievement->GetName(), "成就2");
    EXPECT_EQ(achievement->GetDesc(), "通关第5关");
    EXPECT_EQ(achievement->GetReward(), MoneyNumData(10002, 10));
    EXPECT_EQ(achievement->GetReward().addNum, 0);
}

TEST_F(RowsTest, GuideTextsBreakLines)
{
    // The \n here is one newline character, not a backslash followed by an n.
    EXPECT_EQ(conf_->GetGuideById(1)->GetDesc(), "欢迎来到停车大师！\n点击开始第一关。");
    EXPECT_EQ(conf_->GetNewGuideById(1012)->GetDesc(), "挑战成功！\n转动转盘领取奖励。");
}

TEST_F(RowsTest, BuildingsAndTheirLevels)
{
    const auto building = conf_->GetBuildingById(101);
    // Levels count from 1: level 1 is the first of the three ids and level 3 the last, so 0 and 4
    // are both out of range.
    EXPECT_EQ(building->GetIdByLv(1), 1011);
    EXPECT_EQ(building->GetIdByLv(3), 1013);
    EXPECT_THROW(building->GetIdByLv(0), std::out_of_range);
    EXPECT_THROW(building->GetIdByLv(4), std::out_of_range);
    EXPECT_EQ(building->GetIds(), building->BuildIds);
    EXPECT_EQ(building->GetName(), "洗车房");

    const auto level = conf_->GetBuildingLevelUpById(2012);
    // Equality of the pointers means that the level hands out the very row the configuration
    // holds, not a copy.
    EXPECT_EQ(level->GroupData(), conf_->GetBuildingById(201));
    EXPECT_EQ(level->BuildingType(), CommonEnum::BuildingType::Tehu);
    EXPECT_EQ(level->GetName(), "维修站");
    EXPECT_EQ(level->PrefabUrl(), "Assets/ResourcesDynamic/Prefab/Slots/Building_201_2.prefab");
    EXPECT_EQ(level->GetCostLevelUp(), MoneyNumData(10001, 2500));
    EXPECT_EQ(level->GetAccess(), (std::vector<ItemNumData>{{1, 5}}));
    EXPECT_EQ(level->GetDoType(), 1);
    EXPECT_EQ(level->GetBuffLv(), 2);

    // Changing GroupId on a copy is enough to lose the building, since the group is looked up by
    // id at the time of the call.
    BuildingLevelUp orphan = *level;
    orphan.GroupId = 999;
    // GroupData itself answers null, while the methods that need the building's columns throw.
    EXPECT_EQ(orphan.GroupData(), nullptr);
    EXPECT_THROW(orphan.BuildingType(), std::runtime_error);
    EXPECT_THROW(orphan.GetName(), std::runtime_error);
}

TEST_F(RowsTest, ParkLayoutsReadTheirLevel)
{
    const auto layout = conf_->GetMapEditById(102);
    EXPECT_EQ(layout->GetPrefab(), "Assets/ResourcesDynamic/Prefab/Stages/Park_102.prefab");
    EXPECT_EQ(layout->GetCostUsed(), MoneyNumData(10001, 1500));
    EXPECT_EQ(layout->GroupData(), conf_->GetMapEditGroupById(2));
    // The car count is read through the park level row, which is why the orphan below cannot give
    // one.
    EXPECT_EQ(layout->CarNum(), 4);
    EXPECT_EQ(layout->BuildingNum(), 3);
    EXPECT_EQ(layout->BuildingTeshuNum(), 1);
    EXPECT_EQ(layout->Lv(), 2);
    EXPECT_EQ(layout->MonetyBuldingId(), 301);
    EXPECT_EQ(layout->GetStar(), 2);

    // A copy again, so the shared row in conf_ keeps its real group.
    MapEdit orphan = *layout;
    orphan.MapGroup = 77;
    EXPECT_EQ(orphan.GroupData(), nullptr);
    EXPECT_THROW(orphan.CarNum(), std::runtime_error);
}

TEST_F(RowsTest, BuffValuesByLevelAndValueType)
{
    IdMap<Buff> buffs;
    for (const auto& row : {BuffRow(1, "int32", {5, 10, 15}), BuffRow(2, "float", {1, 2, 3}), BuffRow(3, "percent", {5, 10})}) {
        buffs.insert(row->Id, row);
    }
    // These three rows replace the sample's buffs, so ids 1 to 3 mean the rows built above.
    BuffDataProvider::GetInstance().InitJson(buffs);
    struct Case {
        int32_t id;
        int32_t lv;
        BuffValue value;
    };
    // Level 2 of {5, 10, 15} is 10. A level below 1 or past the end gives zero in the buff's own
    // type. The value type "percent" gives int 0 even though its list has a 5 for level 1, and so
    // does the unknown id 9.
    const Case cases[] = {
        {1, 2, int32_t{10}}, {1, 4, int32_t{0}}, {1, 0, int32_t{0}}, {1, -1, int32_t{0}}, {2, 3, 3.0f},
        {2, 9, 0.0f},        {3, 1, int32_t{0}}, {9, 1, int32_t{0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuffInfo(c.id, c.lv).GetValue(), c.value) << c.id << " at " << c.lv;
    }
    EXPECT_EQ(BuffInfo(1, 2).GetDesc(), "挑战金币+10");
    // A whole float shows without decimals, so 2.0f reads "+2"; 2.5f keeps its fraction.
    EXPECT_EQ(BuffInfo(2, 2).GetDesc(), "挑战金币+2");
    EXPECT_EQ(BuffInfo(1, 2).GetIcon(), "icon");
    EXPECT_EQ(BuffValueText(2.5f), "2.5");

    // A buff without a row is still usable: its texts are empty and nothing throws, but Data is
    // null and must be tested before use.
    const BuffInfo missing(9, 1);
    EXPECT_EQ(missing.Data, nullptr);
    EXPECT_EQ(missing.GetName(), "");
    EXPECT_EQ(missing.GetDesc(), "");
    EXPECT_EQ(missing.GetIcon(), "");
}

TEST_F(RowsTest, ConstantsAndTheirListFormats)
{
    const auto& constants = *conf_->BaseConfig;
    EXPECT_EQ(constants.GetRandonCarPrice(), MoneyNumData(10001, 500));
    EXPECT_EQ(constants.GetCarTiaoJieXingNengPrice(), MoneyNumData(10002, 5));
    BaseConfig shortLists;
    // A price needs an id and an amount. One entry is not enough, and the result is (0, 0) instead
    // of a read past the end.
    shortLists.Buy_randon_car_price = {10001};
    EXPECT_EQ(shortLists.GetRandonCarPrice(), MoneyNumData(0, 0));
    EXPECT_EQ(shortLists.GetCarTiaoJieXingNengPrice(), MoneyNumData(0, 0));
    // Entries after the second are ignored.
    EXPECT_EQ(MoneyNumData(std::vector<int32_t>{1, 2, 3}), MoneyNumData(1, 2));

    // The list constants do not share a separator: the three read here use '&', ',' and '|', so
    // each caller has to pass the right one.
    const auto panels = ConfigDataTool::GetStringList(constants.NeedTGAUIs, '&');
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UIShop"), panels.end());
    EXPECT_EQ(ConfigDataTool::GetStringList(constants.Car_no_shache_light, ','),
              (std::vector<std::string>{"Car_1004", "Car_9001"}));
    EXPECT_EQ(ConfigDataTool::GetIntList(constants.Maps_noshow_cd, '|'), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(constants.CarIndex, (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005}));
    // Stops the test if the size is wrong, because the next line indexes into the list.
    ASSERT_EQ(constants.Car_LevelUp_Value.size(), 6u);
    // Exact equality holds because both sides are the float nearest to 0.1; the double 0.1 would
    // not be equal.
    EXPECT_EQ(constants.Car_LevelUp_Value[1], 0.1f);
    EXPECT_EQ(constants.Win_addmoney_calue, 1.5f);
    EXPECT_EQ(constants.UITiaoZhanResult_ZhuanPan_Cost, (std::vector<int32_t>{10002, 5}));
    EXPECT_EQ(constants.RevivePunishment, 5000);
}
