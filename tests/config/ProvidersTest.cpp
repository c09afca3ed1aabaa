/*
 * Checks what the provider singletons answer before loading, after the sample is loaded, and after
 * a test fills them again with its own rows. Filling through InitJson builds the indexes by type,
 * page, stage or level that the lookups read. Much of the checking concerns order and absence,
 * since a missing key may give null, an empty text, no value or an exception depending on the
 * method. Tests that refill a provider rely on the fixture to bring the sample back for the next
 * one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConfigError.h"
#include "tests/config/ConfigTestSupport.h"

namespace {

// Keeps the order of the list, so comparing the result checks order as well as content.
template <typename Row>
std::vector<int32_t> Ids(const RowList<Row>& rows)
{
    std::vector<int32_t> ids;
    for (const auto& row : rows) {
        ids.push_back(row->Id);
    }
    return ids;
}

// Sets just the fields the guide lookups go by; the rest keep their defaults.
std::shared_ptr<Guide> Step(int32_t id, int32_t funType, int32_t mapId, int32_t trigger = 0)
{
    auto row = std::make_shared<Guide>();
    row->Id = id;
    row->FunType = funType;
    row->MapId = mapId;
    row->TriggerCondition = trigger;
    return row;
}

// The type and the group are separate keys here. The group must name a known building, or InitJson
// refuses the whole table.
std::shared_ptr<BuildingLevelUp> Level(int32_t id, int32_t type, int32_t level, int32_t groupId)
{
    auto row = std::make_shared<BuildingLevelUp>();
    row->Id = id;
    row->Type = type;
    row->Level = level;
    row->GroupId = groupId;
    return row;
}

using config_test::MapOf;

class ProvidersTest : public config_test::SampleFixture {};

}  // namespace

TEST(ProvidersBeforeLoadingTest, AnswerEmpty)
{
    // There is no fixture here, so providers left over from another test in the process have to be
    // dropped first.
    config_test::ResetProviders();
    EXPECT_EQ(MapDataProvider::GetInstance().GetDataById(1), nullptr);
    EXPECT_TRUE(MapDataProvider::GetInstance().GetDatas().empty());
    EXPECT_EQ(CarDataProvider::GetInstance().GetNameById(1001), "");
    EXPECT_TRUE(ShopDataProvider::GetInstance().GetDatas().empty());
    // A lookup by page that finds nothing gives null, while the full list above is merely empty.
    // Callers must test the pointer before using it.
    EXPECT_EQ(ShopDataProvider::GetInstance().GetDatasByBelong(1), nullptr);
    EXPECT_EQ(GuideDataProvider::GetInstance().GetGuidesByFuncType(1), nullptr);
    EXPECT_EQ(NewGuideDataProvider::GetInstance().GetFristGuideByMapId(1), nullptr);
    EXPECT_EQ(CarBoxDataProvider::GetInstance().GetMaxLv(), 0);
    EXPECT_FALSE(MapEditDataProvider::GetInstance().GetDatasByCarNum(3).has_value());
    EXPECT_EQ(ItemDataProvider::GetInstance().GetIcon(10001), "");
    EXPECT_EQ(ConstValueDataProvider::GetInstance()._BaseConfig, nullptr);
    // A text key that is not found comes back as the text itself.
    EXPECT_EQ(StringConfDataProvider::GetInstance().GetValue("Txt_Confirm"), "Txt_Confirm");
}

TEST_F(ProvidersTest, ProvidersShareTheConfigurationRows)
{
    // Compares pointers: the provider holds the very row object of the configuration, so a change
    // through one is visible through the other.
    EXPECT_EQ(MapDataProvider::GetInstance().GetDataById(3), conf_->GetMapsById(3));
    EXPECT_EQ(ConstValueDataProvider::GetInstance().BaseConfig(), conf_->BaseConfig);
    EXPECT_EQ(Ids(MapDataProvider::GetInstance().GetDatas()), Ids(conf_->Maps));
    EXPECT_EQ(MapDataProvider::GetInstance().GetNameById(1), "新手教学");
    EXPECT_EQ(MapDataProvider::GetInstance().GetNameById(99), "");
    EXPECT_EQ(CarDataProvider::GetInstance().GetNameById(1003), "红色跑车");
    EXPECT_EQ(BuffDataProvider::GetInstance().GetNameById(1), "金币加成");
    EXPECT_EQ(BuffDataProvider::GetInstance().GetNameById(77), "");
    EXPECT_EQ(Ids(CarShopDataProvider::GetInstance().GetDatas()), (std::vector<int32_t>{1, 2}));
}

TEST_F(ProvidersTest, TasksIndexTheKindsOfListedTasksOnly)
{
    auto& tasks = TaskDataProvider::GetInstance();
    EXPECT_TRUE(tasks.IsContainsDayType(18));
    EXPECT_TRUE(tasks.IsContainsDayType(1));
    EXPECT_FALSE(tasks.IsContainsDayType(4));  // only the hidden task 105 has it
    EXPECT_FALSE(tasks.IsContainsDayType(5));  // a weekly kind
    EXPECT_TRUE(tasks.IsContainsWeekType(5));
    // Kinds are kept in the order in which the listed tasks first show them, not sorted.
    EXPECT_EQ(tasks._DayTypes, (std::vector<int32_t>{1, 2, 18, 3}));
    EXPECT_EQ(Ids(tasks.GetDatasByBelong(1)), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_EQ(Ids(tasks.GetDatasByBelong(2)), (std::vector<int32_t>{201, 202, 203}));
    // Being hidden takes a task out of the lists and kinds only; it is still found by id.
    EXPECT_NE(tasks.GetDataById(105), nullptr);
}

TEST_F(ProvidersTest, RandomDaysDrawThreeDifferentListedDailyTasks)
{
    // Each draw takes the index it is given from the tasks still left.
    config_test::ScriptDraws({{3, 4}, {0, 3}, {1, 2}});
    const auto picked = TaskDataProvider::GetInstance().GetRandomDays();
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0], ItemNumData(104, 0));
    EXPECT_EQ(picked[1], ItemNumData(101, 0));
    EXPECT_EQ(picked[2], ItemNumData(103, 0));

    // Works on a copy, so the map in conf_ keeps its tasks. A single listed task cannot supply
    // three different ones.
    auto few = conf_->TasksMap;
    few.clear();
    few.insert(101, conf_->GetTasksById(101));
    TaskDataProvider::GetInstance().InitJson(few);
    EXPECT_THROW(TaskDataProvider::GetInstance().GetRandomDays(), std::out_of_range);
}

TEST_F(ProvidersTest, ShopPagesAndAchievementKinds)
{
    auto& shop = ShopDataProvider::GetInstance();
    ASSERT_NE(shop.GetDatasByBelong(1), nullptr);
    EXPECT_EQ(Ids(*shop.GetDatasByBelong(1)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(*shop.GetDatasByBelong(2)), (std::vector<int32_t>{4, 5, 6, 7}));
    EXPECT_EQ(shop.GetDatasByBelong(3), nullptr);
    EXPECT_EQ(Ids(shop.GetDatas()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));

    auto& chengjiu = ChengJiuDataProvider::GetInstance();
    EXPECT_TRUE(chengjiu.IsContainsType(12));
    EXPECT_FALSE(chengjiu.IsContainsType(99));
    EXPECT_EQ(chengjiu._Types, (std::vector<int32_t>{12, 1, 2}));
    // Counts achievement rows, not the three kinds above.
    EXPECT_EQ(chengjiu.GetCount(), 5);
}

TEST_F(ProvidersTest, GuideStepsPerFunctionType)
{
    auto& guide = GuideDataProvider::GetInstance();
    ASSERT_NE(guide.GetGuidesByFuncType(1), nullptr);
    EXPECT_EQ(Ids(*guide.GetGuidesByFuncType(1)), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(guide.GetFristGuideByFuncTyps(3)->Id, 9);
    EXPECT_EQ(guide.GetEndGuideByFuncTyps(3)->Id, 10);
    EXPECT_EQ(guide.GetEndGuideByFuncTyps(3)->NextFunType, (std::vector<int32_t>{4, 5}));
    // A type without steps has no list at all, not an empty one.
    EXPECT_EQ(guide.GetGuidesByFuncType(9), nullptr);
    // For a type without steps, asking for the first step gives null but asking for the last one
    // throws, so the two calls need different handling.
    EXPECT_EQ(guide.GetFristGuideByFuncTyps(9), nullptr);
    EXPECT_THROW(guide.GetEndGuideByFuncTyps(9), std::out_of_range);

    auto& newGuide = NewGuideDataProvider::GetInstance();
    EXPECT_EQ(newGuide.GetFristGuideByMapId(2)->Id, 1005);
    EXPECT_EQ(newGuide.GetFristGuideByMapId(7), nullptr);
    EXPECT_EQ(newGuide.GetGuideDataByMapIdAndTriggerCondition(1, GuideConditionType::PackingCar)->Id, 1004);
    EXPECT_EQ(newGuide.GetGuideDataByMapIdAndTriggerCondition(1, GuideConditionType::EnterPackingCar)->Id, 1002);
    // Both the stage and the moment must match; stage 3 has no such step, and the steps of other
    // stages are not used instead.
    EXPECT_EQ(newGuide.GetGuideDataByMapIdAndTriggerCondition(3, GuideConditionType::PackingCar), nullptr);
}

TEST_F(ProvidersTest, FirstGuideOfAStageLooksOnlyAtStageSteps)
{
    auto& guide = GuideDataProvider::GetInstance();
    // Row 1 has the right stage but function type 2, and row 2 has type 1 but stage 4. Rows 3 and
    // 4 both fit, and the earlier one wins.
    guide.InitJson(MapOf<Guide>({Step(1, 2, 5), Step(2, 1, 4), Step(3, 1, 5, 2), Step(4, 1, 5)}));
    EXPECT_EQ(guide.GetFristGuideByMapId(5)->Id, 3);
    // The search by moment covers the whole table, in table order.
    EXPECT_EQ(guide.GetGuideDataByMapIdAndTriggerCondition(5, GuideConditionType::PackingCar)->Id, 3);

    guide.InitJson(MapOf<Guide>({Step(1, 2, 5)}));
    EXPECT_EQ(guide.GetFristGuideByMapId(5), nullptr);
    // The refill also replaced the index by function type, so the type 1 steps of the previous
    // table are gone.
    EXPECT_EQ(guide.GetGuidesByFuncType(1), nullptr);
}

TEST_F(ProvidersTest, BuildingsAndTheirLevels)
{
    auto& buildings = BuildingDataProvider::GetInstance();
    EXPECT_EQ(buildings.GetDatasByType(CommonEnum::BuildingType::Commom), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(buildings.GetDatasByType(CommonEnum::BuildingType::Money), (std::vector<int32_t>{301}));
    // Levels count from 1: the rows of building 101 are 1011, 1012 and 1013, so level 2 gives 1012
    // and level 4 is past the end. An unknown building throws as well.
    EXPECT_EQ(buildings.GetBuildingLevelUpIdByIdLevel(101, 2), 1012);
    EXPECT_THROW(buildings.GetBuildingLevelUpIdByIdLevel(999, 1), std::out_of_range);
    EXPECT_THROW(buildings.GetBuildingLevelUpIdByIdLevel(101, 4), std::out_of_range);

    auto& levels = BuildingLevelUpDataProvider::GetInstance();
    EXPECT_EQ(Ids(*levels.GetDatas(101)), (std::vector<int32_t>{1011, 1012, 1013}));
    EXPECT_EQ(levels.GetDatas(7), nullptr);
    EXPECT_EQ(levels.GetDataByGroupId(201)->Id, 2011);
    EXPECT_EQ(levels.GetDataByGroupId(999), nullptr);
    EXPECT_EQ(levels.GetDataByTypeLevel(301, 2)->Id, 3012);
    EXPECT_EQ(levels.GetDataByTypeLevel(301, 9), nullptr);
    EXPECT_EQ(*levels.GetTypes(CommonEnum::BuildingType::Tehu), (std::vector<int32_t>{201, 202}));
    // No building has this type, and the answer is null instead of an empty list. GetName below
    // throws for an unknown id.
    EXPECT_EQ(levels.GetTypes(static_cast<CommonEnum::BuildingType>(7)), nullptr);
    EXPECT_EQ(levels.GetName(102), "加油站");
    EXPECT_THROW(levels.GetName(7), std::out_of_range);
}

TEST_F(ProvidersTest, LevelIndexesKeepTableOrderAndCountRows)
{
    auto& levels = BuildingLevelUpDataProvider::GetInstance();
    // Two rows of one type and level: the first in the file wins. The count is of rows.
    levels.InitJson(MapOf<BuildingLevelUp>({Level(1, 50, 1, 101), Level(2, 50, 1, 101), Level(3, 50, 5, 101)}));
    EXPECT_EQ(levels.GetDataByTypeLevel(50, 1)->Id, 1);
    // The levels are 1, 1 and 5. The answer 3 is neither the highest level nor the number of
    // different levels.
    EXPECT_EQ(levels.GetMaxLevelByType(50), 3);
    EXPECT_EQ(levels.GetMaxLevelByType(51), 0);
}

TEST_F(ProvidersTest, ParkLayoutsByCarCount)
{
    auto& layouts = MapEditDataProvider::GetInstance();
    EXPECT_EQ(Ids(*layouts.GetDatasByCarNum(3)), (std::vector<int32_t>{101, 111}));
    EXPECT_EQ(Ids(*layouts.GetDatasByCarNum(5)), (std::vector<int32_t>{103}));
    // No layout for that many cars gives an optional without a value, not an empty list.
    EXPECT_FALSE(layouts.GetDatasByCarNum(9).has_value());
}

TEST_F(ProvidersTest, AFillThatBreaksALinkKeepsThePreviousTable)
{
    // A copy of row 101, because the original is shared with the configuration and the provider
    // and must not change. Group 42 does not exist.
    auto lost = std::make_shared<MapEdit>(*conf_->GetMapEditById(101));
    lost->Id = 900;
    lost->MapGroup = 42;
    auto broken = conf_->MapEditMap;
    broken.insert(900, lost);
    // Caught by hand because the table and row named in the error are checked too. FAIL ends the
    // test if nothing was thrown.
    try {
        MapEditDataProvider::GetInstance().InitJson(broken);
        FAIL() << "filled";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Table(), "MapEdit");
        EXPECT_EQ(e.Row(), "900");
    }
    // The broken map also held the valid sample rows, yet the provider still has exactly its
    // former number of rows: a fill is taken whole or not at all.
    EXPECT_EQ(MapEditDataProvider::GetInstance()._Datas.size(), conf_->MapEditMap.size());
    EXPECT_EQ(MapEditDataProvider::GetInstance().GetDataById(900), nullptr);

    // The first row is valid and the second names the unknown building 999. Row 1 must not be
    // found afterwards, while 1011 from the sample must be.
    auto orphan = MapOf<BuildingLevelUp>({Level(1, 50, 1, 101), Level(2, 50, 2, 999)});
    EXPECT_THROW(BuildingLevelUpDataProvider::GetInstance().InitJson(orphan), ConfigError);
    EXPECT_EQ(BuildingLevelUpDataProvider::GetInstance().GetData(1), nullptr);
    EXPECT_NE(BuildingLevelUpDataProvider::GetInstance().GetData(1011), nullptr);
}

TEST_F(ProvidersTest, CarBoxLevelsAndItems)
{
    auto& carbox = CarBoxDataProvider::GetInstance();
    EXPECT_EQ(carbox.GetMaxLv(), 4);
    EXPECT_EQ(carbox.GetDataByLv(2)->Id, 2);
    EXPECT_EQ(carbox.GetAddIds(2), (std::vector<int32_t>{1004}));
    // Level 4 is the highest one, and asking for its added ids throws instead of giving an empty
    // list.
    EXPECT_THROW(carbox.GetAddIds(4), std::out_of_range);

    auto& items = ItemDataProvider::GetInstance();
    EXPECT_EQ(items.GetName(10001), "金币");
    EXPECT_EQ(items.GetIcon(10002), "icon_diamond");
    EXPECT_EQ(items.GetName(5), "");
}

TEST_F(ProvidersTest, ItemNamesAreNotLookedUpInTheStringTable)
{
    auto renamed = std::make_shared<StringConfigItem>();
    // The key equals the name of item 10001, so a name passed through the string table would come
    // out as "looked up".
    renamed->Id = "金币";
    renamed->Chinese = "looked up";
    auto items = conf_->StringConfigItemMap;
    items.insert(renamed->Id, renamed);
    StringConfDataProvider::GetInstance().InitJson(items, conf_->StringConfigMap);
    // Proves that the entry is really in the table; without this the next check could pass for the
    // wrong reason.
    EXPECT_EQ(StringConfDataProvider::GetInstance().GetValue("金币"), "looked up");
    EXPECT_EQ(ItemDataProvider::GetInstance().GetName(10001), "金币");
}

TEST_F(ProvidersTest, ASecondFillInstallsTheNewTable)
{
    auto& maps = MapDataProvider::GetInstance();
    IdMap<Maps> one;
    one.insert(8, conf_->GetMapsById(8));
    maps.InitJson(one);
    // Row 1 was in the sample, so its absence shows that a fill replaces the table and does not
    // merge into it.
    EXPECT_EQ(maps.GetDataById(1), nullptr);
    EXPECT_EQ(Ids(maps.GetDatas()), (std::vector<int32_t>{8}));
}
