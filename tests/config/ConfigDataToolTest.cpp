/*
 * Checks the conversions between configuration text and values: vectors and lists, rounded and
 * printed numbers, car placements, vector records and placeholder texts. Most tests feed a table
 * of inputs or a small literal to ConfigDataTool or TextFormat and compare the result exactly,
 * without a tolerance. Placements and records are also converted back, so both directions must
 * agree on separators and precision. Two tests touch more than their own values: one swaps the
 * global locale and puts it back, the other builds scene objects under a test driver.
 */
#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConfigDataTool.h"
#include "data/config/IntStringData.h"
#include "data/config/TextFormat.h"
#include "data/config/TransData.h"
#include "data/entities/GDVecter3.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"

namespace {

// Compares with EXPECT_EQ and no tolerance, so a conversion that loses the last bit of a float
// fails. The label tells which case or field was wrong.
void ExpectVec(const glm::vec3& v, float x, float y, float z, const std::string& what)
{
    EXPECT_EQ(v.x, x) << what;
    EXPECT_EQ(v.y, y) << what;
    EXPECT_EQ(v.z, z) << what;
}

std::shared_ptr<TransData> Placement(const char* guid, int32_t carId, glm::vec3 pos, glm::vec3 rot, glm::vec3 scale)
{
    return std::make_shared<TransData>(guid, carId, pos, rot, scale);
}

}  // namespace

TEST(ConfigDataToolTest, VectorsFromText)
{
    struct Case {
        const char* text;
        glm::vec3 expected;
    };
    // Empty text gives all ones, but fewer than three pieces give all zeros. An unreadable or
    // empty piece zeroes its own component, as in "1|x|3", and pieces after the third are ignored.
    // Spaces around a number are accepted.
    const Case cases[] = {
        {"", {1, 1, 1}},
        {"1|2", {0, 0, 0}},
        {"1|x|3", {1, 0, 3}},
        {"1|2|3|4", {1, 2, 3}},
        {" 2.5 |-1|1e2", {2.5f, -1, 100}},
        {"||", {0, 0, 0}},
        {"+4|.5|0.1", {4, 0.5f, 0.1f}},
    };
    for (const auto& c : cases) {
        ExpectVec(ConfigDataTool::GetVector3(c.text, '|'), c.expected.x, c.expected.y, c.expected.z, c.text);
    }
    // Two components follow the same rules: ones for empty text, zeros for "3", which is one piece
    // short, and 0 for the unreadable y while the 9 is ignored.
    const glm::vec2 none = ConfigDataTool::GetVector2("", ',');
    const glm::vec2 short2 = ConfigDataTool::GetVector2("3", ',');
    const glm::vec2 full = ConfigDataTool::GetVector2("3,y,9", ',');
    EXPECT_EQ(none, glm::vec2(1, 1));
    EXPECT_EQ(short2, glm::vec2(0, 0));
    EXPECT_EQ(full, glm::vec2(3, 0));

    // Empty pieces between or after the list separators are dropped, but "4,5" is a real piece
    // that is too short, so it stays in the list as a zero vector. Four pieces thus give two
    // vectors.
    const auto list = ConfigDataTool::GetVector3List("1,2,3;;4,5;", ';', ',');
    ASSERT_EQ(list.size(), 2u);
    ExpectVec(list[0], 1, 2, 3, "first piece");
    ExpectVec(list[1], 0, 0, 0, "short piece");
    EXPECT_TRUE(ConfigDataTool::GetVector3List("", ';', ',').empty());
}

TEST(ConfigDataToolTest, ListsFromText)
{
    // In a list a bad piece vanishes instead of becoming 0, so positions in the result need not
    // match positions in the text.
    EXPECT_EQ(ConfigDataTool::GetIntList("3||7|a|9", '|'), (std::vector<int32_t>{3, 7, 9}));
    EXPECT_EQ(ConfigDataTool::GetIntList("", '|'), std::vector<int32_t>{});
    // A plus sign, surrounding spaces and the lowest int32 are read. One above the highest int32,
    // a fraction and a hexadecimal form are dropped. The lowest value is written as a subtraction
    // because the literal 2147483648 does not fit an int.
    EXPECT_EQ(ConfigDataTool::GetIntList("+5| -2 |2147483648|1.5|0x10|-2147483648", '|'),
              (std::vector<int32_t>{5, -2, -2147483647 - 1}));
    EXPECT_EQ(ConfigDataTool::GetIntList(std::vector<int32_t>{4, 5}), (std::vector<int32_t>{4, 5}));
    // 1e40 is beyond the range of a float and is dropped like unreadable text, not turned into
    // infinity.
    EXPECT_EQ(ConfigDataTool::GetFloatList("1.5|x|-2||1e40", '|'), (std::vector<float>{1.5f, -2.0f}));
    EXPECT_EQ(ConfigDataTool::GetStringList("a;;b;", ';'), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ConfigDataTool::GetStringList(";;", ';'), std::vector<std::string>{});
    EXPECT_EQ(ConfigDataTool::GetStringList("", ';'), std::vector<std::string>{});
}

TEST(ConfigDataToolTest, RoundingThroughFixedText)
{
    // Each row holds an input and its expected value at two, one and four decimals, in that order:
    // 1.23456 gives 1.23, 1.2 and 1.2346.
    struct Case {
        float value;
        float two;
        float one;
        float four;
    };
    const Case cases[] = {
        {1.234f, 1.23f, 1.2f, 1.234f},
        // 1.115f lies just above 1.115, so it rounds up; the double 1.115 lies below and
        // would give 1.11.
        {1.115f, 1.12f, 1.1f, 1.115f},
        // Exact halves go away from zero.
        {0.125f, 0.13f, 0.1f, 0.125f},
        {-0.125f, -0.13f, -0.1f, -0.125f},
        {0.25f, 0.25f, 0.3f, 0.25f},
        {1.23456f, 1.23f, 1.2f, 1.2346f},
        {2.0f, 2.0f, 2.0f, 2.0f},
        {123456.789f, 123456.79f, 123456.8f, 123456.7891f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigDataTool::GetTwoFloat(c.value), c.two) << c.value;
        EXPECT_EQ(ConfigDataTool::GetOneFloat(c.value), c.one) << c.value;
        EXPECT_EQ(ConfigDataTool::GetFourFloat(c.value), c.four) << c.value;
    }
    // NaN is unequal to itself, so this needs isnan where infinity can be compared directly.
    EXPECT_TRUE(std::isnan(ConfigDataTool::GetTwoFloat(NAN)));
    EXPECT_EQ(ConfigDataTool::GetTwoFloat(INFINITY), INFINITY);
    EXPECT_EQ(TextFormat::Fixed(1.005f, 2), "1.00");  // 1.005f is below 1.005
    // The decimals are padded to the requested count even when nothing but zeros is left; a count
    // of 0 drops the point too.
    EXPECT_EQ(TextFormat::Fixed(0.001f, 2), "0.00");
    EXPECT_EQ(TextFormat::Fixed(5.0f, 0), "5");
}

TEST(ConfigDataToolTest, NumberTextsInGeneralForm)
{
    struct Case {
        float value;
        const char* text;
    };
    // The float form uses just enough digits to read back as the same float, so 0.1f prints as
    // 0.1. Large values switch to an exponent with a capital E and a sign.
    const Case cases[] = {{1, "1"}, {2.5f, "2.5"}, {0.1f, "0.1"}, {-3, "-3"}, {1e20f, "1E+20"}, {100, "100"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::General(c.value), c.text);
    }
    // A float that is shown as a double gets digits the float never had.
    EXPECT_EQ(TextFormat::General(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(ConfigDataTool::GetString(glm::vec3(1, 2.5f, 0), ','), "1,2.5,0");
    EXPECT_EQ(ConfigDataTool::GetString(glm::vec3(0.1f, -3, 1e20f), '|'), "0.1|-3|1E+20");

    EXPECT_EQ(IntStringData(1, 2.5f).str, "2.5");
    // The float is kept as text, and reading it back must give the identical value. Text that is
    // no number reads as 0.
    EXPECT_EQ(IntStringData(1, 0.1f).GetFloat(), 0.1f);
    EXPECT_EQ(IntStringData(1, "abc").GetFloat(), 0.0f);
    EXPECT_EQ(IntStringData(1, "-4.25").GetFloat(), -4.25f);
}

TEST(ConfigDataToolTest, NumberTextsIgnoreTheLocale)
{
    // A locale whose decimal mark is a comma and that groups digits.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character value 3 asks for groups of three digits. Code that followed this locale
        // would print 1234.5 with two decimals as 1.234,50.
        std::string do_grouping() const override { return "\3"; }
    };
    // The global locale belongs to the whole process, so the old one is kept for the end of the
    // test. The new locale object owns the facet, which is why nothing deletes it here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(TextFormat::General(2.5f), "2.5");
    EXPECT_EQ(TextFormat::Fixed(1234.5f, 2), "1234.50");
    EXPECT_EQ(ConfigDataTool::GetVector3("1.5|2|3", '|').x, 1.5f);
    EXPECT_EQ(ConfigDataTool::GetTwoFloat(1.234f), 1.23f);
    // Later tests in the same process would otherwise format and parse with the comma locale. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    std::locale::global(previous);
}

TEST(ConfigDataToolTest, CarPlacementsToTextAndBack)
{
    const auto car = Placement("c1", 1002, {1, 2.5f, 0}, {0, 90, 0}, {1, 1, 1});
    // The car id stands before the @. The first separator goes between numbers, the second between
    // the three vectors: position, rotation, scale.
    EXPECT_EQ(ConfigDataTool::GetString(car, ',', ';'), "1002@1,2.5,0;0,90,0;1,1,1");
    // A missing record gives no value at all, which differs from an empty text.
    EXPECT_FALSE(ConfigDataTool::GetString(std::shared_ptr<TransData>(), ',', ';').has_value());

    // Four entries become two texts: the null is skipped, and the last one repeats the guid c1.
    const std::vector<std::shared_ptr<TransData>> list{car, nullptr, Placement("c2", 1003, {-1, 0, 4}, {0, 0, 0}, {1, 1, 1}),
                                                       Placement("c1", 9, {}, {}, {})};
    const auto texts = ConfigDataTool::GetStringList(list, ',', ';');
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("c1"), "1002@1,2.5,0;0,90,0;1,1,1");  // the first record of a car wins

    // Reading back swaps the separators: vectors at sep1, numbers at sep2.
    const auto back = ConfigDataTool::GetTransDataList(texts, ';', ',');
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->carGuid, "c1");
    EXPECT_EQ(back[0]->carId, 1002);
    ExpectVec(back[0]->pos, 1, 2.5f, 0, "pos");
    ExpectVec(back[0]->rot, 0, 90, 0, "rot");
    ExpectVec(back[1]->pos, -1, 0, 4, "second pos");
}

TEST(ConfigDataToolTest, ReadingPlacementsSkipsBadEntriesAndRefusesABadCarId)
{
    ConfigMap<std::string, std::string> texts;
    // The first three entries are skipped silently: no text, no @, and two vectors where three are
    // needed.
    texts.insert("empty", "");
    texts.insert("no-at", "1,2,3;4,5,6;7,8,9");
    texts.insert("two-vectors", "5@1,2,3;4,5,6");
    texts.insert("good", "6@1,2,3;4,5,6;7,8,9");
    const auto read = ConfigDataTool::GetTransDataList(texts, ';', ',');
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->carGuid, "good");
    ExpectVec(read[0]->scale, 7, 8, 9, "scale");

    // A car id that is not a number is not skipped like the entries above. It makes the whole read
    // throw, even though a good entry is present.
    texts.insert("bad-id", "six@1,2,3;4,5,6;7,8,9");
    EXPECT_THROW(ConfigDataTool::GetTransDataList(texts, ';', ','), std::invalid_argument);
}

TEST(ConfigDataToolTest, TransDataDefaults)
{
    const TransData t;
    ExpectVec(t.pos, 0, 0, 0, "pos");
    ExpectVec(t.rot, 0, 0, 0, "rot");
    ExpectVec(t.scale, 1, 1, 1, "scale");
    EXPECT_EQ(t.carId, 0);
    EXPECT_EQ(t.carGuid, "");
}

TEST(ConfigDataToolTest, TransDataFromASceneObjectTakesItsLocalPose)
{
    engine::TestDriver driver;
    auto* parent = engine::GameObject::Create("newCarPoint");
    // The parent's offset would turn the spot's world position into 11.5, 0, 8. Expecting 1.5, 0,
    // -2 proves that the local one is taken.
    parent->GetTransform()->SetLocalPosition({10, 0, 10});
    auto* spot = engine::GameObject::Create("spot", parent->GetTransform());
    spot->GetTransform()->SetLocalPosition({1.5f, 0, -2});
    // The angle comes back as 270, the same turn expressed as a positive angle.
    spot->GetTransform()->SetLocalEulerAngles({0, -90, 0});
    // The scale is deliberately not 1: the record keeps its default scale of 1 and ignores the
    // object's.
    spot->GetTransform()->SetLocalScale({2, 2, 2});
    const TransData t(*spot);
    ExpectVec(t.pos, 1.5f, 0, -2, "pos");
    ExpectVec(t.rot, 0, 270, 0, "rot");
    ExpectVec(t.scale, 1, 1, 1, "scale");
}

TEST(ConfigDataToolTest, VectorRecordsBothWays)
{
    // A scene pose goes into a request record and comes back bit for bit, through the
    // record's own encoding too.
    const glm::vec3 poses[] = {{1.5f, -0.25f, 1e-7f}, {0, 270, 0}, {-123456.78f, 3.4e38f, -0.0f}};
    for (const glm::vec3& v : poses) {
        const auto record = ConfigDataTool::GetGDVecter3(v);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->X, v.x);
        EXPECT_EQ(record->Y, v.y);
        EXPECT_EQ(record->Z, v.z);
        GDVecter3 decoded;
        const auto bytes = record->Marshal();
        decoded.UnmarshalRange(bytes);
        ExpectVec(ConfigDataTool::GetVecter3(decoded), v.x, v.y, v.z, "decoded");
        ExpectVec(ConfigDataTool::GetVecter3(record), v.x, v.y, v.z, "record");
    }
    // Each call makes a new record: a request keeps its own copy.
    const auto a = ConfigDataTool::GetGDVecter3(1, 2, 3);
    const auto b = ConfigDataTool::GetGDVecter3(1, 2, 3);
    // Compares the two pointers, not the contents, which are equal at this point.
    EXPECT_NE(a, b);
    a->X = 9;
    EXPECT_EQ(b->X, 1);
    ExpectVec(ConfigDataTool::GetVecter3(std::shared_ptr<GDVecter3>()), 0, 0, 0, "absent record");
}

TEST(TextFormatTest, PlaceholdersAndBraces)
{
    EXPECT_EQ(TextFormat::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", "a", "b"), "bab");
    // A doubled brace stands for one literal brace, so the first 0 is plain text and only the
    // second is replaced by 5.
    EXPECT_EQ(TextFormat::Format("{{0}} {0}", 5), "{0} 5");
    EXPECT_EQ(TextFormat::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(TextFormat::Format("{0}%", 12.5f), "12.5%");
    // One argument is passed, so index 1 is already out of range. The other texts have a lone
    // brace, an unclosed placeholder, or an index that is missing, negative or not a number.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0", "{-1}", "{}"}) {
        EXPECT_THROW(TextFormat::Format(bad, 1), std::invalid_argument) << bad;
    }
}
