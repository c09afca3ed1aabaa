// The quick configuration reader must never take a file differently from the full reader:
// whatever it takes, the full reader reads to the same records, and whatever it leaves, the
// load still ends as the full reader decides (the same records, or the same refusal).

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigError.h"
#include "data/config/ConfigFastJson.h"
#include "tests/config/ConfigTestSupport.h"

using config_test::SampleJson;
using config_test::SampleText;
using nlohmann::json;

namespace {

// The outcome of a load: the records written back as JSON, or the refusal's message.
struct Outcome {
    // Holds a value only when the load succeeded; a refusal leaves it empty, so a refused load can
    // never compare equal to one that read an empty file.
    std::optional<json> records;
    // Stays "" on success. Comparing both fields therefore covers success against success, refusal
    // against refusal, and one against the other.
    std::string refusal;
};

// Takes the path callers use. Only ConfigError counts as a refusal; any other exception escapes
// and fails the test.
Outcome Load(std::string_view text)
{
    try {
        return {json(*StaticConfig::FromString(text)), ""};
    } catch (const ConfigError& e) {
        return {std::nullopt, e.what()};
    }
}

// Runs the full reader alone as the yardstick for Load, turning its result into the same Outcome.
Outcome LoadFull(std::string_view text)
{
    try {
        auto config = StaticConfig::ReadFull(text);
        // Linking belongs to the outcome: a duplicate id or a null row is refused here, after the
        // reading itself has succeeded.
        config->link();
        return {json(*config), ""};
    } catch (const ConfigError& e) {
        return {std::nullopt, e.what()};
    }
}

// Replaces the first occurrence of `from` in the sample text.
std::string SampleWith(const std::string& from, const std::string& to)
{
    std::string text = SampleText();
    const auto at = text.find(from);
    // EXPECT rather than ASSERT, because ASSERT macros can only be used in functions returning
    // void. A pattern that is not found marks the test failed and hands back the unchanged sample.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// "0, 1.5, 2, 3.5, ..." with `count` numbers.
std::string LongList(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        // Odd numbers get a fraction, so a count of 4 gives "0, 1.5, 2, 3.5" and the list mixes
        // integer and fractional spellings.
        list += (i ? ", " : "") + std::to_string(i) + (i % 2 ? ".5" : "");
    }
    return list;
}

}  // namespace

TEST(QuickReaderTest, TakesTheSampleAndReadsWhatTheFullReaderReads)
{
    const std::string text = SampleText();
    const auto quick = ConfigFast::ReadStaticConfig(text);
    // Null means that the quick reader left the text to the full one. The pointer is used next, so
    // the test has to stop here.
    ASSERT_NE(quick, nullptr);
    quick->link();
    const auto full = StaticConfig::ReadFull(text);
    full->link();
    EXPECT_EQ(json(*quick), json(*full));
    // Comparing with the sample too catches a mistake that both readers share.
    EXPECT_EQ(json(*quick), SampleJson());
}

TEST(QuickReaderTest, EveryFileLoadsAsTheFullReaderLoadsIt)
{
    struct Case {
        const char* what;
        std::string text;
        // Says only whether the quick reader returns a configuration. A file it takes can still be
        // refused by link, as the duplicate id and the null row are.
        bool quickTakesIt;
    };
    // Matched as raw text, so it depends on the sample's spacing and on Id being the row's first
    // property. Most cases put their property in front and repeat the Id, which leaves the rest of
    // the row valid.
    const std::string firstCar = "{\"Id\": 1001";
    const std::string iconPos = "\"IconPos\": [0.0, 0.0, 0.0]";
    const Case cases[] = {
        {"escaped property name", SampleWith("\"Maxlv\"", "\"Max\\u006cv\""), true},
        {"unknown nested property", SampleWith(firstCar, "{\"Extra\": {\"a\": [1, 2.5, null, true, \"x\"]}, \"Id\": 1001"),
         true},
        {"negative zero in a float column", SampleWith("\"Maxlv\": 3", "\"Maxlv\": 3, \"Unused\": -0"), true},
        {"null text", SampleWith(firstCar, "{\"Materials_png\": null, \"Id\": 1001"), true},
        {"repeated property, last wins", SampleWith(firstCar, "{\"Id\": 7, \"Id\": 1001"), true},
        {"repeated property, null last", SampleWith(firstCar, "{\"IconPos\": [1, 2], \"IconPos\": null, \"Id\": 1001"),
         true},
        {"repeated table", SampleWith("\"Buff\": [", "\"Buff\": [], \"Buff\": ["), false},
        {"byte-order mark", "\xEF\xBB\xBF" + SampleText(), false},
        {"huge integer in an unknown property", SampleWith(firstCar, "{\"Big\": 123456789012345678901234567890, \"Id\": 1001"),
         true},
        {"huge number in a float column", SampleWith(firstCar, "{\"Length\": 1e400, \"Id\": 1001"), false},
        {"invalid value in an unknown property", SampleWith(firstCar, "{\"Extra\": tru, \"Id\": 1001"), false},
        {"bad escape in an unknown property", SampleWith(firstCar, "{\"Extra\": \"\\x\", \"Id\": 1001"), false},
        {"lone surrogate", SampleWith(firstCar, "{\"Extra\": \"\\ud800\", \"Id\": 1001"), false},
        {"raw tab in a text", SampleWith(firstCar, "{\"Extra\": \"a\tb\", \"Id\": 1001"), false},
        {"trailing content", SampleText() + " {}", false},
        {"fraction in an int column", SampleWith("\"Maxlv\": 3", "\"Maxlv\": 3.0"), false},
        {"int beyond 32 bits", SampleWith("\"Maxlv\": 3", "\"Maxlv\": 2147483648"), false},
        {"missing table", SampleWith("\"Buff\": [", "\"NotBuff\": ["), false},
        {"duplicate id, refused by link", SampleWith(firstCar, "{\"Id\": 1002"), true},
        {"null row, refused by link", SampleWith("\"Buff\": [", "\"Buff\": [null, "), true},
        {"names that start or end like a column's",
         SampleWith(firstCar, "{\"Idx\": 5, \"I\": 6, \"Materials_pnG\": 7, \"Materials_pn\": 8, \"Id\": 1001"), true},
        {"long list", SampleWith(iconPos, "\"IconPos\": [" + LongList(70) + "]"), true},
        {"bad value at the end of a long list", SampleWith(iconPos, "\"IconPos\": [" + LongList(70) + ", \"x\"]"), false},
        {"bad row after good ones in the last table", SampleWith("\"Tasks\": [", "\"Tasks\": [{\"Id\": 1}, {\"Id\": 1.5}, "), false},
    };
    for (const auto& c : cases) {
        // Asked separately, because Load does not tell which reader produced its result.
        const bool taken = ConfigFast::ReadStaticConfig(c.text) != nullptr;
        // Without this check a quick reader that left every file to the full one would still pass
        // the comparisons below.
        EXPECT_EQ(taken, c.quickTakesIt) << c.what;
        const Outcome load = Load(c.text);
        const Outcome full = LoadFull(c.text);
        EXPECT_EQ(load.records, full.records) << c.what;
        // The messages must match exactly, so a refusal reads the same whichever reader saw the
        // file first.
        EXPECT_EQ(load.refusal, full.refusal) << c.what;
    }
}
