/*
 * Checks how a text key becomes the text on screen. The string provider is filled from two tables,
 * asks the first and then the second, and shows the key itself when no text is found. The fixture
 * installs a small set of rows that covers the edge cases, and the last test runs against the full
 * sample instead. The provider is shared by the whole process, so it is reset before and after
 * use.
 */
#include <gtest/gtest.h>

#include "tests/config/ConfigTestSupport.h"

namespace {

// Works for both row types, as they have the same three columns. The English text defaults to a
// visible word, so a look-up that wrongly used that column would show up.
template <typename Row>
std::shared_ptr<Row> Text(const char* id, const char* chinese, const char* english = "english")
{
    auto row = std::make_shared<Row>();
    row->Id = id;
    row->Chinese = chinese;
    row->English = english;
    return row;
}

class StringTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Clears whatever an earlier test left in the shared providers.
        config_test::ResetProviders();
        ConfigMap<std::string, std::shared_ptr<StringConfigItem>> items;
        for (const auto& row : {Text<StringConfigItem>("Txt_A", "甲"), Text<StringConfigItem>("Txt_Empty", ""),
                                Text<StringConfigItem>("Txt_Lines", "第一行\\n第二行\\n"),
                                Text<StringConfigItem>("Txt_EnglishOnly", "", "Only English")}) {
            items.insert(row->Id, row);
        }
        items.insert("Txt_Null", nullptr);
        ConfigMap<std::string, std::shared_ptr<StringConfig>> second;
        // Txt_Empty is in both tables, so the look-up shows which one decides.
        for (const auto& row : {Text<StringConfig>("Txt_Empty", "second"), Text<StringConfig>("Txt_B", "乙")}) {
            second.insert(row->Id, row);
        }
        // Both tables are installed in one call, and a later call replaces both.
        StringConfDataProvider::GetInstance().InitJson(items, second);
    }
    void TearDown() override { config_test::ResetProviders(); }

    static std::string Value(std::string_view key, CommonEnum::LanguageUIType type = CommonEnum::LanguageUIType::Chinese)
    {
        return StringConfDataProvider::GetInstance().GetValue(key, type);
    }
};

}  // namespace

TEST_F(StringTableTest, LooksUpBothPartsAndShowsAMissingKeyAsItself)
{
    struct Case {
        const char* key;
        const char* shown;
    };
    const Case cases[] = {
        {"Txt_A", "甲"},
        {"Txt_B", "乙"},               // only in the second part
        {"Txt_Missing", "Txt_Missing"},  // in neither
        {"Txt_Empty", "Txt_Empty"},      // empty in the first part: the second is not asked
        {"Txt_EnglishOnly", "Txt_EnglishOnly"},
        {"Txt_Null", "Txt_Null"},  // a null row is not installed
        {"Txt_Lines", "第一行\n第二行\n"},
        {"Txt_Missing\\nKey", "Txt_Missing\nKey"},  // the key itself gets its line breaks too
        {"", ""},
    };
    for (const auto& c : cases) {
        // An empty text counts as no text, which is why such keys come back as themselves.
        EXPECT_EQ(Value(c.key), c.shown) << c.key;
    }
}

TEST_F(StringTableTest, TheLanguageNeverSelectsTheEnglishColumn)
{
    // Asking for English still gives the Chinese column, and a row with only an English text shows
    // its key.
    EXPECT_EQ(Value("Txt_A", CommonEnum::LanguageUIType::English), "甲");
    EXPECT_EQ(Value("Txt_EnglishOnly", CommonEnum::LanguageUIType::English), "Txt_EnglishOnly");
}

TEST_F(StringTableTest, TheFirstRowOfAKeyWins)
{
    ConfigMap<std::string, std::shared_ptr<StringConfigItem>> items;
    // Two entries whose rows carry one Id: the row's Id is the key, and the first stays.
    items.insert("first", Text<StringConfigItem>("Txt_Same", "first"));
    items.insert("second", Text<StringConfigItem>("Txt_Same", "second"));
    StringConfDataProvider::GetInstance().InitJson(items, {});
    EXPECT_EQ(Value("Txt_Same"), "first");
    EXPECT_EQ(Value("first"), "first");  // not a key of the table: shown as itself
    EXPECT_EQ(Value("Txt_B"), "Txt_B");  // the second part was replaced by an empty one
}

TEST(StringTableSampleTest, SampleHoldsTheKeysTheScreensShow)
{
    const auto conf = config_test::LoadSampleIntoProviders();
    auto& table = StringConfDataProvider::GetInstance();
    for (const char* key : {"Txt_Confirm", "Txt_Cancel", "Txt_NotOpen", "Txt_Tips_WaitServerMes", "Txt_Tips_PleaseTryAgain",
                            "Txt_Tips_GoldNoEnough", "Txt_UITask_Progress", "Txt_UIAchievement_CompletedTime",
                            "Error_NO_SUCH_MAP", "Txt_UITaskFnised_Day"}) {
        // A missing or empty text comes back as the key, so any other answer proves that the
        // sample has a text for it.
        EXPECT_NE(table.GetValue(key), key) << key;
    }
    EXPECT_EQ(table.GetValue("Txt_Tips_Guide_BianJiEnd1"), "布置完成！\n试着开一次验证一下吧");
    // A plain TEST has no fixture to clean up, so the providers are reset by hand.
    config_test::ResetProviders();
}
