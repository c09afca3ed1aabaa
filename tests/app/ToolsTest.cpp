/*
 * Tests small helpers: time and date texts, random picks, colour parsing, child look-ups and
 * component singletons. Apart from the memory and colour test, they run in a world made current
 * for them, with its clock set by hand, so results can be given as exact values. For picks, a
 * chosen roll is turned into raw bits, fed to the world's generator and comes out through weights
 * taken from car rows or item amounts. Tests that fill a shared config provider empty it again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientTools.h"
#include "app/ObjectCommon.h"
#include "app/RandomWeightTools.h"
#include "app/SingletonMono.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ItemNumData.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/platform/Application.h"

// Named at the top level, as the game's own components are.
struct UIThing : engine::Component {};

namespace {

// The 32 random bits that make Range(0, span) answer roll.
uint32_t BitsFor(int roll, int span)
{
    // Rounds roll * 2^32 / span up, giving the smallest value whose product with span, divided by
    // 2^32 and rounded down, is roll. For roll 3 of 10 that is 1288490189; times 10 it just passes
    // 3 * 2^32. The sum needs 64 bits.
    return static_cast<uint32_t>(((static_cast<uint64_t>(roll) << 32) + static_cast<uint64_t>(span) - 1) /
                                 static_cast<uint64_t>(span));
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.MakeCurrent();
        // World and fixture share the clock, so a test can still change the offset after handing
        // it over.
        world.SetClock(clock);
    }
    engine::World world;
    // 2023-11-14 22:13:20 UTC, in a zone eight hours ahead.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1700000000000, 8 * 3600);
};

using LocalTimeTest = WorldTest;

TEST_F(LocalTimeTest, UnixTimeAndLocalTexts)
{
    EXPECT_EQ(ClientTools::GetLocalTimeStamp(), 1700000000);
    // 22:13:20 UTC plus eight hours falls on the next day. This text uses dashes, the one made
    // from a number uses slashes.
    EXPECT_EQ(ClientTools::GetLocalTimeStampStr(), "2023-11-15 06:13:20");
    EXPECT_EQ(ClientTools::GeTimeStampStrByInt(0), "1970/01/01 08:00:00");
    clock->SetLocalOffsetSeconds(-5 * 3600);
    EXPECT_EQ(ClientTools::GeTimeStampStrByInt(0), "1969/12/31 19:00:00");
    // The zone change moves the texts but not the Unix time.
    EXPECT_EQ(ClientTools::GetLocalTimeStamp(), 1700000000);
}

TEST_F(LocalTimeTest, CalendarComparisonsUseLocalDays)
{
    // 15:59:59 and 16:00:00 UTC straddle local midnight at +8.
    const int64_t beforeMidnight = 1700063999, afterMidnight = 1700064000;
    // Both moments lie on the same UTC day, so comparing without the local offset would wrongly
    // give true.
    EXPECT_FALSE(ClientTools::IsSameDay(beforeMidnight, afterMidnight));
    EXPECT_TRUE(ClientTools::IsNewDay(beforeMidnight, afterMidnight));
    // The order of arguments matters: an earlier second moment is not a new day.
    EXPECT_FALSE(ClientTools::IsNewDay(afterMidnight, beforeMidnight));
    EXPECT_TRUE(ClientTools::IsSameDay(afterMidnight, afterMidnight + 3600));
    // Wednesday 2023-11-15 and Sunday 2023-11-19 (local) share a week; Monday the 20th does not.
    const int64_t wednesday = 1700000000, sunday = 1700000000 + 4 * 86400, monday = 1700000000 + 5 * 86400;
    // Weeks run from Monday to Sunday, so the Sunday still belongs with the Wednesday before it.
    EXPECT_TRUE(ClientTools::IsSameWeek(wednesday, sunday));
    EXPECT_FALSE(ClientTools::IsSameWeek(sunday, monday));
}

TEST_F(LocalTimeTest, DateTextFromTheStringTable)
{
    ConfigMap<std::string, std::shared_ptr<StringConfigItem>> items;
    auto item = std::make_shared<StringConfigItem>();
    item->Id = "Txt_UIAchievement_CompletedTime";
    item->Chinese = "{0}年{1}月{2}日";
    items.insert(item->Id, item);
    // The format comes from this table, so the row has to be in place before the date text is
    // asked for.
    StringConfDataProvider::GetInstance().InitJson(items, {});
    EXPECT_EQ(ClientTools::GetDateTimeStr("1700000000"), "2023年11月15日");
    // The text must be a number as a whole; it is not read as 17 up to the letter.
    EXPECT_THROW(ClientTools::GetDateTimeStr("17e8"), std::invalid_argument);
    StringConfDataProvider::GetInstance().InitJson({}, {});
}

TEST_F(WorldTest, RandomNumbersComeFromTheEnginesGenerator)
{
    world.GetRandom().SetSource([] { return BitsFor(3, 10); });
    // The upper bound is excluded: 5 to 15 has ten outcomes, and roll 3 gives 5 + 3.
    EXPECT_EQ(ClientTools::GetRandom(5, 15), 8);
    EXPECT_EQ(ClientTools::GetRandom(4, 4), 4);
}

class WeightedPickTest : public WorldTest {
protected:
    void SetUp() override
    {
        // gtest calls only the most derived SetUp, so the world and clock must be set up from
        // here.
        WorldTest::SetUp();
        IdMap<Cars> cars;
        for (auto [id, weight] : std::vector<std::pair<int, int>>{{101, 1}, {102, 1}, {103, 0}, {104, 5}}) {
            auto row = std::make_shared<Cars>();
            row->Id = id;
            row->Weight = weight;
            cars.insert(id, row);
        }
        CarDataProvider::GetInstance().InitJson(cars);
    }
    // The provider is shared by the whole process, so the test rows are taken out again.
    void TearDown() override { CarDataProvider::GetInstance().InitJson({}); }
    // The outcomes must match the span the picker asks for, or the bits would give another roll.
    // For weights that is the total plus one.
    void Roll(int roll, int outcomes)
    {
        // Captures by value, because the source is called after this function has returned.
        world.GetRandom().SetSource([=] { return BitsFor(roll, outcomes); });
    }
};

TEST_F(WeightedPickTest, TheFirstEntryWinsOneRollMoreThanItsWeight)
{
    struct Case {
        int roll;
        int32_t picked;
    } cases[] = {{0, 101}, {1, 101}, {2, 102}};
    for (const auto& c : cases) {
        Roll(c.roll, 3);  // total weight 2: rolls 0, 1 and 2
        EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<int32_t>{101, 102}), c.picked) << c.roll;
    }
    // The table keeps running totals under the id as text: 101 ends at 1 and 102 at 1 + 1.
    EXPECT_EQ(RandomWeightTools::weightSectionDict.at("102"), 2);
}

TEST_F(WeightedPickTest, CarsWithoutWeightOrRowTakeNoPart)
{
    Roll(0, 1);
    EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<int32_t>{}), 0);
    // 103 has weight 0 and 999 has no row, so nothing can be picked and the answer is 0.
    EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<int32_t>{103, 999}), 0);
    Roll(2, 7);  // weights 1 and 5: rolls 0..6
    // 101 covers rolls up to 1 and 104 those up to 6, so roll 2 falls to 104. The weightless 103
    // takes no roll although it comes first.
    EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<int32_t>{103, 101, 104}), 104);
    // A repeated id is refused, not given a double share.
    EXPECT_THROW(RandomWeightTools::GetRandomId(std::vector<int32_t>{101, 101}), std::invalid_argument);
}

TEST_F(WeightedPickTest, ARandomCarIsTheRowOfTheWeightedPick)
{
    Roll(2, 7);
    auto car = CarDataProvider::GetInstance().GetRandomCar({103, 101, 104});
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Id, 104);
    // With nothing to pick the result is a null row, so callers have to check it.
    EXPECT_EQ(CarDataProvider::GetInstance().GetRandomCar({103, 999}), nullptr);
}

TEST_F(WeightedPickTest, ItemsUseTheirAmountAsWeight)
{
    // Amounts 3 and 1 give rolls 0 to 4: item 7 wins 0 to 3 and item 9 only 4.
    Roll(4, 5);
    EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<ItemNumData>{{7, 3}, {9, 1}}), 9);
    Roll(3, 5);
    EXPECT_EQ(RandomWeightTools::GetRandomId(std::vector<ItemNumData>{{7, 3}, {9, 1}}), 7);
}

TEST(ClientTools, MemoryClearingAndColours)
{
    // Sets the counters back, so the two checks below count this one call.
    engine::Application::Reset();
    ClientTools::ClearMemory();
    EXPECT_EQ(engine::Application::GarbageCollections(), 1);
    EXPECT_EQ(engine::Application::UnusedAssetReleases(), 1);
    // Parts are divided by 255, so 51 gives 0.2. A missing fourth part means opaque.
    EXPECT_EQ(ClientTools::GetColorByString("255,0,51"), engine::Vector4(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(ClientTools::GetColorByString("0,0,0,0"), engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // Fewer than three parts give opaque black instead of a partly read colour.
    EXPECT_EQ(ClientTools::GetColorByString("12,34"), engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    std::string tip;
    ClientTools::ShowTipsSink = [&](const std::string& key) { tip = key; };
    ClientTools::ShowTips("Txt_NotOpen");
    // The sink refers to the local string and must not outlive it.
    ClientTools::ShowTipsSink = nullptr;
    EXPECT_EQ(tip, "Txt_NotOpen");
}

struct Holder : engine::Component {};
struct Plain : Mirvex::SingletonMono<Plain> {};

TEST_F(WorldTest, ChildLookUpsByPath)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* a = engine::GameObject::Create("A", root->GetTransform());
    engine::GameObject* b = engine::GameObject::Create("B", a->GetTransform());
    b->AddComponent<Holder>();
    EXPECT_EQ(ObjectCommon::GetChild(root, "A/B"), b);
    // An empty path finds nothing; it does not stand for the root itself.
    EXPECT_EQ(ObjectCommon::GetChild(root, ""), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(nullptr, "A"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(root, "A/C"), nullptr);
    EXPECT_NE(ObjectCommon::GetChildComponent<Holder>(root, "A/B"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChildComponent<Holder>(root, "A"), nullptr);
    EXPECT_NE(ObjectCommon::AddChildComponent<Holder>(root, "A"), nullptr);
    EXPECT_EQ(ObjectCommon::GetParent(b), a);
    // Set before the child is added, because the child takes its parent's layer.
    root->SetLayer(5);
    UIThing* thing = ObjectCommon::AddChild<UIThing>(root);
    // The new object is named after its type without the UI prefix; a namespace in front is cut as
    // well, as the last check shows.
    EXPECT_EQ(thing->GetGameObject()->Name(), "Thing");
    EXPECT_EQ(thing->GetGameObject()->Layer(), 5);
    EXPECT_EQ(ObjectCommon::TrimTypeName("engine::UIButton"), "Button");
}

TEST_F(WorldTest, ComponentSingletonsLiveUnderTheirHolder)
{
    // The holder is made first, so that the singleton can be placed under it.
    engine::GameObject* holder = engine::GameObject::Create("SingletonMono");
    Plain::ClearInstance();
    // Asking whether there is an instance must not create one, unlike GetInstance below.
    EXPECT_FALSE(Plain::haveInstance());
    Plain* made = Plain::GetInstance();
    EXPECT_EQ(Plain::Instance(), made);
    // The singleton's object carries the full type name, namespace included, without the trimming
    // used for added children.
    EXPECT_EQ(made->GetGameObject()->Name(), "(anonymous namespace)::Plain");
    EXPECT_EQ(made->GetTransform()->Parent(), holder->GetTransform());
    Plain::ClearInstance();
    EXPECT_NE(Plain::GetInstance(), made);
}

}  // namespace
