/*
 * Checks the price, level, cooldown and buff rules of a car against a configuration row built in
 * memory, and the order of cars by creation time. The fixture prepares row 7 and a car that refers
 * to it by TemplateId; a test may still change the tables, then calls Install before it asks the
 * car anything. Time comes from the driver's clock, which counts in milliseconds like LastUseTime,
 * while the cooldown rules answer in whole seconds. TearDown resets the tables so that no row
 * leaks into the next test.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/BuffInfo.h"
#include "data/entities/GDCar.h"
#include "engine/TestDriver.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using rules_test::Tables;

constexpr int64_t Now = 1700000000;  // the test clock, in seconds

class CarRules : public testing::Test {
protected:
    void SetUp() override
    {
        driver.Clock().SetUtcMilliseconds(Now * 1000);
        row = tables.Car(7);
        row->PriceId = 10002;
        row->PriceNum = 5;
        // Entry i of this list and of LevelupCostNum form one price: currency and amount. 10001 is
        // gold and 10002 diamonds, which SellPrice converts at 100 gold each.
        row->LevelupCostId = {10001, 10002, 10001, 10001, 10001};
        row->LevelupCostNum = {200, 3, 400, 800, 1600};
        row->RewardTiaoZhan = 10.0f;
        row->DelayWin = 100;
        row->SkillId = 11;
        row->SkillLv = 2;
        row->RandomSkillId = {21, 22};
        tables.constants->Diamond_To_Gold = 100;
        tables.constants->Car_LevelUp_Value = {0.0f, 0.5f, 0.25f, 0.333f, 0.75f};
        car->TemplateId = 7;
    }
    void TearDown() override { Tables::Reset(); }

    engine::TestDriver driver;
    Tables tables;
    std::shared_ptr<Cars> row;
    std::shared_ptr<GDCar> car = std::make_shared<GDCar>();
};

TEST_F(CarRules, SellPriceAddsThePaidLevelUps)
{
    tables.Install();
    // SellPrice adds the first level - 1 prices, so levels 0 and 1 both give the bare purchase
    // price and level 6 uses up all five entries. LevelUpCost in the next test reads the entry at
    // the level itself.
    struct Case {
        int32_t level;
        int32_t price;
    };
    // 5 diamonds are 500 gold; level 3 has paid 200 gold and 3 diamonds.
    const Case cases[] = {{0, 500}, {1, 500}, {2, 700}, {3, 1000}, {6, 500 + 200 + 300 + 400 + 800 + 1600}};
    for (const auto& c : cases) {
        car->Level = c.level;
        EXPECT_EQ(car->SellPrice(), c.price) << "level " << c.level;
    }
    car->Level = 7;  // would need a sixth level-up price
    EXPECT_THROW(car->SellPrice(), std::out_of_range);
}

TEST_F(CarRules, LevelLimitsAndNextLevelValues)
{
    tables.Install();
    struct Case {
        int32_t level;
        // The two limits differ by one: IsLevelMax holds from level 4, the last one with a factor,
        // IsMaxLevel only at level 5, the number of prices. At level 4 there is no further cost
        // and the next values repeat the current ones.
        bool levelMax;
        bool maxLevel;
        std::optional<MoneyNumData> cost;
        // Awards round down and intervals round up. At level 3 the factor 0.333 gives 10 * 1.333 =
        // 13.33, so 13, and 100 * 0.667 = 66.7, so 67; the next award, 10 * 1.75 = 17.5, becomes
        // 17.
        int32_t award, nextAward, interval, nextInterval;
    };
    // n = 5 level-up prices; v = 0, 0.5, 0.25, 0.333, 0.75.
    const Case cases[] = {
        {0, false, false, MoneyNumData(10001, 200), 10, 15, 100, 50},
        {1, false, false, MoneyNumData(10002, 3), 15, 12, 50, 75},
        {3, false, false, MoneyNumData(10001, 800), 13, 17, 67, 25},
        {4, true, false, std::nullopt, 17, 17, 25, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        car->Level = c.level;
        EXPECT_EQ(car->IsLevelMax(), c.levelMax);
        EXPECT_EQ(car->IsMaxLevel(), c.maxLevel);
        EXPECT_EQ(car->LevelUpCost(), c.cost);
        EXPECT_EQ(car->ChallengeAward(), c.award);
        EXPECT_EQ(car->NextLevelChallengeAward(), c.nextAward);
        EXPECT_EQ(car->ChallengeIntervalSecond(), c.interval);
        EXPECT_EQ(car->NextLevelChallengeIntervalSecond(), c.nextInterval);
    }
    car->Level = 5;
    EXPECT_TRUE(car->IsMaxLevel());
    EXPECT_THROW(car->ChallengeAward(), std::out_of_range);  // no factor for level 5
}

TEST_F(CarRules, ChallengeValuesRoundInDouble)
{
    // 0.1f is a little above 0.1: in double (1 - v) x 100 is just below 90 and rounds up to it,
    // (v + 1) x 10 just above 11 and rounds down to it.
    tables.constants->Car_LevelUp_Value = {0.1f};
    tables.Install();
    car->Level = 0;
    EXPECT_EQ(car->ChallengeIntervalSecond(), 90);
    EXPECT_EQ(car->ChallengeAward(), 11);
}

TEST_F(CarRules, CooldownLength)
{
    tables.Install();
    struct Case {
        int32_t level;
        float factor;
        int32_t delay;
    };
    // The cooldown takes the factor one level below; 0.333f x 100 is cut to 33.
    const Case cases[] = {{0, 0.0f, 100}, {2, 0.5f, 150}, {4, 0.333f, 133}, {5, 0.75f, 175}, {6, 0.0f, 100}};
    // Levels 0 and 6 would read entries -1 and 5, outside the five factors. GetValue answers 0
    // there and leaves the plain 100 s, unlike ChallengeAward, which throws.
    for (const auto& c : cases) {
        car->Level = c.level;
        EXPECT_EQ(car->GetValue(), c.factor) << "level " << c.level;
        EXPECT_EQ(car->GetDelyTime(), c.delay) << "level " << c.level;
    }
}

TEST_F(CarRules, CooldownCostBoundaries)
{
    tables.Install();
    car->Level = 0;  // a cooldown of 100 s
    struct Case {
        int32_t left;
        int32_t diamonds;
        bool free;
    };
    // One diamond is due for each started 180 s: 180 s cost 1, 181 s cost 2. Time past the end
    // stays negative in GetLeftTime but costs nothing.
    const Case cases[] = {{181, 2, false}, {180, 1, false}, {1, 1, false}, {0, 0, true}, {-5, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s left");
        // Works back from the wanted end: the use lies 100 s, the cooldown, before Now + left.
        car->LastUseTime = (Now - 100 + c.left) * 1000 + 999;  // milliseconds are cut off
        EXPECT_EQ(car->GeEndTime(), Now + c.left);
        EXPECT_EQ(car->GetLeftTime(), c.left);
        EXPECT_EQ(car->IsFree(), c.free);
        EXPECT_EQ(car->GetFnishedCost(), MoneyNumData(10002, c.diamonds));
    }
    car->LastUseTime = 0;  // never used: free whatever the clock says
    EXPECT_TRUE(car->IsFree());
}

TEST_F(CarRules, CooldownFollowsTheInjectedClock)
{
    tables.Install();
    car->Level = 0;
    car->LastUseTime = Now * 1000;
    EXPECT_EQ(car->GetLeftTime(), 100);
    driver.Clock().Advance(40.0);
    EXPECT_EQ(car->GetLeftTime(), 60);
    driver.Clock().SetUtcMilliseconds((Now + 100) * 1000);
    EXPECT_TRUE(car->IsFree());
}

TEST_F(CarRules, Buffs)
{
    tables.Install();
    const auto base = car->GetBaseBuff();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->Id, 11);
    EXPECT_EQ(base->Lv, 2);
    // The base buff comes from the configuration row, the random one from the car's own SkillId
    // and SkillLevel, so there is none until these are set. 31 is accepted although the row's list
    // holds only 21 and 22.
    EXPECT_EQ(car->GetRandomBuff(), nullptr);
    car->SkillId = 31;
    car->SkillLevel = 4;
    const auto rolled = car->GetRandomBuff();
    ASSERT_TRUE(rolled);
    EXPECT_EQ(rolled->Id, 31);
    EXPECT_EQ(rolled->Lv, 4);
    EXPECT_EQ(car->GetSkillList(), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(car->GetBuffList().size(), 2u);
}

TEST_F(CarRules, MissingTemplateRowIsAClearError)
{
    tables.Install();
    car->TemplateId = 99;
    // Caught by hand because the message is checked too: it must name the table and the missing
    // id.
    try {
        car->SellPrice();
        ADD_FAILURE() << "a car without its row must not answer";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Cars row 99"), std::string::npos) << error.what();
    }
    EXPECT_THROW(car->GetDelyTime(), std::out_of_range);
}

TEST(CarOrder, SortsStablyOnWholeSeconds)
{
    struct Entry {
        std::string id;
        int64_t createTime;
    };
    // Sorting by the raw milliseconds would give fcebad; b, c and e all lie in second 1 and so
    // stay in the order b, c, e.
    const Entry entries[] = {{"a", 5000}, {"b", 1999}, {"c", 1001}, {"d", 5999}, {"e", 1500}, {"f", 999}};
    std::vector<std::shared_ptr<GDCar>> cars;
    for (const auto& e : entries) {
        auto car = std::make_shared<GDCar>();
        car->Id = e.id;
        car->CreateTime = e.createTime;
        cars.push_back(car);
    }
    GDCar::SortByCreateTime(cars);
    std::string order;
    for (const auto& car : cars) {
        order += car->Id;
    }
    // Cars of one second keep their order; 999 ms and 1001 ms lie in different seconds.
    EXPECT_EQ(order, "fbcead");
}

}  // namespace
