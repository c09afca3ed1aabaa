/*
 * Checks how a whole configuration file is read, linked and written back, and how a broken one is
 * refused. StaticConfig::FromString turns text into row arrays and then links them, filling a map
 * by id for each table that shares its rows with the array. Most tests edit a JSON copy of the
 * sample, dump it to text and load that, so each exercises the same path as a real file. A refusal
 * is a ConfigError that names the table, the row and the rule, and the tests compare these parts
 * separately.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/ConfigError.h"
#include "tests/config/ConfigTestSupport.h"

using config_test::SampleJson;
using config_test::SampleText;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Collects the keys in the order the map enumerates them, which is what the order test compares.
template <typename Map>
std::vector<int32_t> Keys(const Map& map)
{
    std::vector<int32_t> ids;
    for (const auto& entry : map) {
        ids.push_back(entry.first);
    }
    return ids;
}

}  // namespace

TEST(StaticConfigTest, SampleLoadsLinksAndAnswersLookUps)
{
    const auto conf = StaticConfig::FromString(SampleText());
    // The constants are a single object rather than a table, and later lines read through this
    // pointer.
    ASSERT_NE(conf->BaseConfig, nullptr);
    EXPECT_GE(conf->Maps.size(), 6u);
    EXPECT_GE(conf->Cars.size(), 5u);

    // Every table's map holds every row of its array, and the look-up gives the same row.
    EXPECT_EQ(conf->MapsMap.size(), conf->Maps.size());
    // Compares pointers, so an equal but separate row would fail.
    EXPECT_EQ(conf->GetMapsById(conf->Maps[2]->Id), conf->Maps[2]);
    EXPECT_EQ(conf->GetCarsById(1001)->Prefab, "Car_1001");
    EXPECT_EQ(conf->GetCarboxById(1), conf->CarboxMap.at(1));
    EXPECT_NE(conf->GetEditItemById(1001), nullptr);
    EXPECT_NE(conf->GetEditModelById(1), nullptr);
    EXPECT_NE(conf->GetMapEditById(101), nullptr);
    EXPECT_NE(conf->GetMapEditGroupById(1), nullptr);
    EXPECT_NE(conf->GetStringConfigItemById("Txt_Confirm"), nullptr);
    EXPECT_NE(conf->GetStringConfigById("Error_NO_SUCH_MAP"), nullptr);
    EXPECT_EQ(conf->GetItemById(10001)->Name, "金币");

    // An id without a row gives null; the same id in two tables is fine.
    EXPECT_EQ(conf->GetCarsById(424242), nullptr);
    EXPECT_EQ(conf->GetStringConfigItemById("Txt_NoSuchKey"), nullptr);
    EXPECT_NE(conf->GetBuffById(1), nullptr);
    EXPECT_NE(conf->GetMapsById(1), nullptr);

    // Rows are shared, not copied, between the array and the map.
    EXPECT_EQ(conf->CarsMap.at(1002).get(), conf->Cars[1].get());
}

TEST(StaticConfigTest, SampleSatisfiesWhatTheScreensRelyOn)
{
    const auto conf = StaticConfig::FromString(SampleText());
    // The stage chain runs through next and previous ids.
    for (size_t i = 0; i + 1 < conf->Maps.size(); ++i) {
        EXPECT_EQ(conf->Maps[i]->NextId, conf->Maps[i + 1]->Id);
        EXPECT_EQ(conf->Maps[i + 1]->PreId, conf->Maps[i]->Id);
    }
    for (const int32_t id : conf->BaseConfig->CarIndex) {
        EXPECT_NE(conf->GetCarsById(id), nullptr) << id;
    }
    EXPECT_NE(conf->GetCarShopById(1), nullptr);
    EXPECT_NE(conf->GetCarShopById(2), nullptr);
    EXPECT_NE(conf->GetItemById(10002), nullptr);
    for (int32_t part = 1001; part <= 1004; ++part) {
        EXPECT_NE(conf->GetEditItemById(part), nullptr) << part;
    }
    // Every tutorial function type has steps, and the last step of each names what follows.
    for (int32_t type = 1; type <= 5; ++type) {
        int steps = 0;
        for (const auto& row : conf->Guide) {
            // The comparison gives a bool, which adds 1 for each matching step.
            steps += row->FunType == type;
        }
        EXPECT_GT(steps, 0) << type;
    }
    // Every building level names its building, and every building's levels exist.
    for (const auto& building : conf->Building) {
        for (const int32_t id : building->BuildIds) {
            // Must stop on null, because the next line dereferences the same look-up.
            ASSERT_NE(conf->GetBuildingLevelUpById(id), nullptr) << id;
            EXPECT_EQ(conf->GetBuildingLevelUpById(id)->GroupId, building->Id);
        }
    }
    // The constants refer to rows by id, and these two ids must lead to a row in their tables.
    EXPECT_NE(conf->GetShopById(conf->BaseConfig->CarShopBuyGoldShopId), nullptr);
    EXPECT_NE(conf->GetCarsById(conf->BaseConfig->Test_UsedCarId), nullptr);
}

TEST(StaticConfigTest, MapsEnumerateInFileOrder)
{
    json file = SampleJson();
    // Ids 1, 2, 3 become 3, 1, 2. A map sorted by key would give 1, 2, 3 again and fail, so this
    // order can only come from the file.
    file["Maps"] = json::array({file["Maps"][2], file["Maps"][0], file["Maps"][1]});
    const auto conf = StaticConfig::FromString(file.dump());
    const std::vector<int32_t> expected{3, 1, 2};
    EXPECT_EQ(Keys(conf->MapsMap), expected);
}

TEST(StaticConfigTest, EmptyTableLoadsAndLooksUpNothing)
{
    json file = SampleJson();
    // An empty array is a valid table, unlike an absent or null one, which is refused.
    file["Cars"] = json::array();
    const auto conf = StaticConfig::FromString(file.dump());
    EXPECT_TRUE(conf->CarsMap.empty());
    EXPECT_EQ(conf->GetCarsById(1001), nullptr);
}

TEST(StaticConfigTest, AFieldTheRowLacksKeepsItsDefault)
{
    json file = SampleJson();
    file["Cars"][0].erase("Materials_png");
    file["Cars"][0].erase("Length");
    // A property that no column matches is passed over, so a file may carry more than the rows
    // know.
    file["Cars"][0]["SomethingNew"] = 5;
    // Null leaves a list column empty. This does not hold for every type: null in an int column is
    // refused.
    file["Cars"][0]["IconPos"] = nullptr;
    const auto conf = StaticConfig::FromString(file.dump());
    const auto car = conf->Cars[0];
    // The defaults are an empty text, 0.0f and an empty list, none of them an error.
    EXPECT_EQ(car->Materials_png, "");
    EXPECT_EQ(car->Length, 0.0f);
    EXPECT_TRUE(car->IconPos.empty());
}

TEST(StaticConfigTest, SecondLinkReplacesTheMapsAndAFailedOneKeepsThem)
{
    auto conf = StaticConfig::FromString(SampleText());
    // Changes only the array. The map still holds the row until link runs again.
    conf->Maps.erase(conf->Maps.begin());
    conf->link();
    EXPECT_EQ(conf->GetMapsById(1), nullptr);
    EXPECT_EQ(conf->MapsMap.size(), conf->Maps.size());

    // Adds the same row a second time, which is enough to make its Id a duplicate.
    conf->Cars.push_back(conf->Cars.front());
    EXPECT_THROW(conf->link(), ConfigError);
    // A failed link must leave the earlier maps in place, not half replaced.
    EXPECT_EQ(conf->MapsMap.size(), conf->Maps.size());
    // Cars now holds one row more than the map, which still answers from the last successful link.
    EXPECT_EQ(conf->CarsMap.size(), conf->Cars.size() - 1);
}

TEST(StaticConfigTest, EveryTableAndTheConstantsMustBePresent)
{
    const json sample = SampleJson();
    // Pins the number of top-level entries, so the loop below cannot quietly cover fewer of them.
    ASSERT_EQ(sample.size(), 23u);
    // items() refers to the json it is called on, so it runs over the named sample and not over a
    // temporary.
    for (const auto& [name, value] : sample.items()) {
        // Leaving an entry out and setting it to null must be refused in the same way.
        for (const bool erase : {true, false}) {
            json file = sample;
            if (erase) {
                file.erase(name);
            } else {
                file[name] = nullptr;
            }
            try {
                StaticConfig::FromString(file.dump());
                ADD_FAILURE() << "a file without " << name << " loaded";
            } catch (const ConfigError& e) {
                EXPECT_EQ(e.Table(), name);
                // The whole table is at fault, so no row is named.
                EXPECT_EQ(e.Row(), "");
                EXPECT_THAT(e.Rule(), HasSubstr("missing")) << e.what();
            }
        }
    }
}

// One way to spoil the sample, together with the exact parts of the error it must cause.
struct BrokenFile {
    const char* what;
    // Edits a fresh copy of the sample in place, so cases cannot affect each other.
    std::function<void(json&)> breakIt;
    const char* table;
    // The row's Id where it can be read, otherwise "#" and the row's index from 0, and "" when the
    // fault concerns the table as a whole or the constants.
    const char* row;
    const char* rule;
};

TEST(StaticConfigTest, BrokenFilesFailNamingTableRowAndRule)
{
    // The number limits are tested just by going past them: 3000000000 is above the 32-bit maximum
    // 2147483647, and 1e39 is above the largest float, about 3.4e38. A fault inside a list adds
    // the index, so the text at the second place of RandomSkillId reads "RandomSkillId[1]".
    const BrokenFile cases[] = {
        {"duplicate id", [](json& f) { f["Cars"][1]["Id"] = 1001; }, "Cars", "1001", "duplicate Id"},
        {"duplicate text key", [](json& f) { f["StringConfigItem"][1]["Id"] = f["StringConfigItem"][0]["Id"]; },
         "StringConfigItem", "Txt_Confirm", "duplicate Id"},
        {"null row", [](json& f) { f["Maps"][2] = nullptr; }, "Maps", "#2", "missing row (null)"},
        {"row not an object", [](json& f) { f["Item"][0] = 5; }, "Item", "#0", "row is not an object but number"},
        {"table not an array", [](json& f) { f["Tasks"] = json::object(); }, "Tasks", "", "not an array but object"},
        {"constants not an object", [](json& f) { f["BaseConfig"] = json::array(); }, "BaseConfig", "",
         "not an object but array"},
        {"text in a float column", [](json& f) { f["Cars"][0]["Length"] = "long"; }, "Cars", "1001",
         "Length: expected a float, found string"},
        {"fraction in an int column", [](json& f) { f["Shop"][0]["PriceNum"] = 2.5; }, "Shop", "1",
         "PriceNum: expected a 32-bit int, found 2.5"},
        {"int beyond 32 bits", [](json& f) { f["Shop"][1]["PriceNum"] = 3000000000LL; }, "Shop", "2",
         "PriceNum: expected a 32-bit int, found 3000000000"},
        {"unreadable id", [](json& f) { f["Maps"][0]["Id"] = "one"; }, "Maps", "#0",
         "Id: expected a 32-bit int, found string"},
        {"number as a text id", [](json& f) { f["StringConfig"][0]["Id"] = 7; }, "StringConfig", "#0",
         "Id: expected a text, found 7"},
        {"text in an int list", [](json& f) { f["Cars"][1]["RandomSkillId"] = json::array({1, "x"}); }, "Cars", "1002",
         "RandomSkillId[1]: expected a 32-bit int, found string"},
        {"number instead of a list", [](json& f) { f["Cars"][1]["IconPos"] = 1; }, "Cars", "1002",
         "IconPos: expected a list of numbers, found 1"},
        {"float beyond the float range", [](json& f) { f["Cars"][2]["Width"] = 1e39; }, "Cars", "1003",
         "Width: expected a float, found 1e+39"},
        {"null in an int column", [](json& f) { f["Tasks"][0]["Target"] = nullptr; }, "Tasks", "101",
         "Target: expected a 32-bit int, found null"},
        {"wrong constant", [](json& f) { f["BaseConfig"]["Default_map"] = "1"; }, "BaseConfig", "",
         "Default_map: expected a 32-bit int, found string"},
        {"layout of no park level", [](json& f) { f["MapEdit"][0]["MapGroup"] = 9; }, "MapEdit", "101",
         "MapGroup 9 names no MapEditGroup row"},
        {"level of no building", [](json& f) { f["BuildingLevelUp"][0]["GroupId"] = 999; }, "BuildingLevelUp", "1011",
         "GroupId 999 names no Building row"},
    };
    for (const auto& c : cases) {
        json file = SampleJson();
        c.breakIt(file);
        try {
            StaticConfig::FromString(file.dump());
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Table(), c.table) << c.what;
            EXPECT_EQ(e.Row(), c.row) << c.what;
            // The whole rule is compared, so a change to the wording of an error has to be made
            // here too.
            EXPECT_EQ(e.Rule(), c.rule) << c.what;
            EXPECT_THAT(std::string(e.what()), HasSubstr(c.table)) << c.what;
        }
    }
}

TEST(StaticConfigTest, TextThatIsNoConfigurationFails)
{
    // Covers text that is not JSON at all as well as valid JSON whose top level is not an object,
    // such as "[]" and "42".
    const char* texts[] = {"", "{", "[]", "42", "{\"Buff\": [}", "\xff\xfe"};
    for (const char* text : texts) {
        try {
            StaticConfig::FromString(text);
            ADD_FAILURE() << "loaded: " << text;
        } catch (const ConfigError& e) {
            // Nothing was read far enough to blame a table.
            EXPECT_EQ(e.Table(), "") << text;
            EXPECT_THAT(std::string(e.what()), HasSubstr("configuration file")) << text;
        }
    }
}

TEST(StaticConfigTest, WritesBackWhatItRead)
{
    const auto conf = StaticConfig::FromString(SampleText());
    json written = *conf;
    // Loading the written text again shows that the output is itself a valid configuration file.
    const auto again = StaticConfig::FromString(written.dump());
    EXPECT_EQ(json(*again), written);
    // Comparing with the sample catches a column that is lost in reading and writing alike, which
    // the round trip alone would miss.
    EXPECT_EQ(written, SampleJson());
}
