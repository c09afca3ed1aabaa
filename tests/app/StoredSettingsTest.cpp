/*
 * Exercises StoredSettings on real files: values are written through one object and read through a
 * second one opened on the same path, so a check sees the disk and not just memory. Other tests
 * first prepare the file or its surroundings, with broken content, odd kinds of file or a blocked
 * folder, then look at what is loaded, what is logged and what is left behind. Parse is tested at
 * the end on text alone. Tests that set a log sink take it off again before the vector it fills
 * goes out of scope.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/platform/StoredSettings.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::StoredSettings;

// Only the folder exists at the start; the settings file does not, so a store opened on it begins
// empty unless the test writes the file first.
class StoredSettingsTest : public ::testing::Test {
protected:
    TempDataFolder dir;
    std::filesystem::path file() const { return dir.path() / "settings.json"; }
};

// Returns the bit pattern of a float, so that equal results mean every bit survived; a plain
// comparison would also take 0.0 for -0.0. Copying the bytes is the well-defined way to read them
// as an integer.
uint32_t Bits(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST_F(StoredSettingsTest, ValuesSurviveReopeningTheFile)
{
    {
        // The values are picked to strain the text form: 0.1f has no exact decimal, the largest
        // float would overflow if rounded up, the quote and newline need escaping, and the last
        // integer sits at the lower end of its range.
        StoredSettings s(file());
        s.SetInt("music", -1);
        s.SetFloat("MusicVolume", 0.1f);
        s.SetFloat("max", std::numeric_limits<float>::max());
        s.SetString("TuvikGameCarspot_AccessToken", "tok\"en\n");
        s.SetInt("big", std::numeric_limits<int32_t>::min());
    }
    StoredSettings again(file());
    EXPECT_EQ(again.GetInt("music"), -1);
    EXPECT_EQ(Bits(again.GetFloat("MusicVolume")), Bits(0.1f));
    EXPECT_EQ(again.GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("TuvikGameCarspot_AccessToken"), "tok\"en\n");
    EXPECT_EQ(again.GetInt("big"), std::numeric_limits<int32_t>::min());
}

// A float that is not a finite number is never stored: the value before stays, in memory
// and in the file, and the refusal is logged.
TEST_F(StoredSettingsTest, ANonFiniteFloatIsNotStored)
{
    StoredSettings s(file());
    // A good value goes in first, so a refused write can be told from one that resets the key.
    s.SetFloat("MusicVolume", 0.5f);
    std::vector<std::string> warnings;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        s.SetFloat("MusicVolume", bad);
        // This key never had a value, so a refusal must leave it absent rather than create it.
        s.SetFloat("SoundEffectVolume", bad);
    }
    engine::SetLogSink({});
    // Three bad values for two keys give one warning each.
    EXPECT_EQ(warnings.size(), 6u);
    EXPECT_EQ(s.GetFloat("MusicVolume"), 0.5f);
    EXPECT_FALSE(s.HasKey("SoundEffectVolume"));
    StoredSettings again(file());
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.5f);
    EXPECT_FALSE(again.HasKey("SoundEffectVolume"));
}

TEST_F(StoredSettingsTest, AbsentKeysAndOtherTypesReadAsTheDefault)
{
    StoredSettings s(file());
    s.SetString("k", "text");
    // The string is not converted: a read of another type gives the caller's default.
    EXPECT_EQ(s.GetInt("k", 7), 7);
    EXPECT_EQ(s.GetFloat("k", 1.0f), 1.0f);
    EXPECT_EQ(s.GetString("absent", "d"), "d");
    s.SetInt("k", 3);  // a new type replaces the old value
    EXPECT_EQ(s.GetString("k", "d"), "d");
    EXPECT_EQ(s.GetInt("k"), 3);
}

TEST_F(StoredSettingsTest, DeleteHasAndClear)
{
    StoredSettings s(file());
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    EXPECT_TRUE(s.HasKey("a"));
    s.DeleteKey("a");
    // Deleting a key that was never stored is allowed and changes nothing.
    s.DeleteKey("never");
    EXPECT_FALSE(s.HasKey("a"));
    // Opens a new store for the check, so both writes and the deletion must already be on disk
    // without a call to Save.
    EXPECT_TRUE(StoredSettings(file()).HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(StoredSettings(file()).HasKey("b"));
}

// The umask belongs to the whole process, so it is opened up just for the write and then set to
// 022.
TEST_F(StoredSettingsTest, FileIsOwnerOnlyAndNoTemporaryIsLeft)
{
    ::umask(0);  // even a permissive umask must not widen the file
    StoredSettings s(file());
    s.SetString("TuvikGameCarspot_AccessToken", "secret");
    ::umask(022);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

// Stands for a leftover of an interrupted write. The next write must neither fail on it nor let
// its content or its wide permissions through to the settings file.
TEST_F(StoredSettingsTest, StaleTemporaryWithWidePermissionsIsReplaced)
{
    {
        std::ofstream tmp(file().string() + ".tmp");
        tmp << "junk";
    }
    // The stream above is closed by the end of its block, so the junk is on disk before the
    // permissions change.
    std::filesystem::permissions(file().string() + ".tmp", std::filesystem::perms::all);
    StoredSettings s(file());
    s.SetInt("a", 1);
    EXPECT_EQ(StoredSettings(file()).GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

// Each case is a file that cannot be a settings file: it is set aside with one warning, the
// run starts with nothing stored, and the next write makes a good file again. A FIFO must
// not block the open.
TEST_F(StoredSettingsTest, WhatCannotBeASettingsFileIsSetAsideWithAWarning)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"broken JSON",
         [](const std::filesystem::path& f) {
             // The token entry itself is complete; the outer closing brace is missing, so the
             // whole text is refused. The token is there to show that the warning does not quote
             // the content.
             std::ofstream(f) << R"({"TuvikGameCarspot_AccessToken": {"string": "secret-token"})";
         },
         "not valid JSON"},
        {"not an object", [](const std::filesystem::path& f) { std::ofstream(f) << "[1, 2]"; }, "not a JSON object"},
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "not a regular file"},
        {"huge",
         [](const std::filesystem::path& f) {
             // The string alone is as long as the limit, so the JSON around it pushes the file
             // over. It would be valid otherwise, which leaves size as the reason for refusal.
             std::ofstream out(f);
             out << R"({"a": {"string": ")" << std::string(StoredSettings::MaxFileBytes, 'x') << R"("}})";
         },
         "allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Clears what the case before left, a folder included. Removing the .bad entry as well
        // makes the later check prove that this case set its own file aside. The error code keeps
        // the calls from throwing.
        std::filesystem::remove_all(file(), ec);
        std::filesystem::remove_all(file().string() + ".bad", ec);
        c.make(file());
        std::vector<std::string> lines;
        engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
            EXPECT_EQ(level, engine::LogLevel::Warning);
            lines.emplace_back(text);
        });
        // Loading happens in the constructor, so the sink is needed around this line alone and the
        // write below is not counted.
        StoredSettings s(file());
        engine::SetLogSink({});
        EXPECT_FALSE(s.HasKey("TuvikGameCarspot_AccessToken"));
        EXPECT_FALSE(s.HasKey("a"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("set aside"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("secret-token"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(file().string() + ".bad"));
        // Works only because the odd object was moved out of the way; a folder left at this path
        // would block the new file.
        s.SetInt("a", 1);
        EXPECT_EQ(StoredSettings(file()).GetInt("a"), 1);
    }
}

// The outer object is sound here, so the damage is judged entry by entry and the file is not set
// aside.
TEST_F(StoredSettingsTest, OneEntryOfAWrongTypeIsDroppedAloneAndTheCredentialsAreKept)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // store opens it.
    std::ofstream(file()) << R"({"TuvikGameCarspot_AccessToken": {"string": "secret-token"},
                               "TuvikGameCarspot_LocalAccount": {"string": "0123abcd"},
                               "music": {"int": "loud"}, "x": 5})";
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    StoredSettings s(file());
    engine::SetLogSink({});
    EXPECT_EQ(s.GetString("TuvikGameCarspot_AccessToken"), "secret-token");
    EXPECT_EQ(s.GetString("TuvikGameCarspot_LocalAccount"), "0123abcd");
    EXPECT_FALSE(s.HasKey("music"));
    EXPECT_FALSE(s.HasKey("x"));
    // One line each for music, whose int is a text, and x, which is a bare number.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos);
        // The rejected value must not be quoted either, as it could have been a credential.
        EXPECT_EQ(line.find("loud"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad"));
}

// A folder that cannot be written (here a file stands where the folder should be, which
// stops root too): every write logs an error naming the file, and the values stay.
TEST_F(StoredSettingsTest, AFailedWriteIsLoggedAndTheValueStaysInMemory)
{
    std::ofstream(dir.path() / "blocked") << "a file, not a folder";
    const auto target = dir.path() / "blocked" / "settings.json";
    StoredSettings s(target);
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    s.SetString("TuvikGameCarspot_AccessToken", "secret-token");
    s.SetInt("music", -1);
    const bool saved = s.Save();
    engine::SetLogSink({});
    EXPECT_FALSE(saved);
    EXPECT_EQ(s.GetString("TuvikGameCarspot_AccessToken"), "secret-token");
    EXPECT_EQ(s.GetInt("music"), -1);
    // Each of the two setters tries to write and logs an error, and the explicit Save adds the
    // third.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find(target.string()), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("secret-token"), std::string::npos);
}

TEST_F(StoredSettingsTest, TheDataFolderItMakesIsOwnerOnly)
{
    // Neither level exists yet, so the first write has to create both; the permissions are checked
    // on the inner one.
    const auto folder = dir.path() / "made" / "data";
    StoredSettings s(folder / "settings.json");
    s.SetInt("a", 1);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(StoredSettingsParse, RejectsWhatIsNotASettingsFileAndDropsBadEntries)
{
    // The last two are valid JSON but not objects, and are refused like broken text.
    for (const char* text : {"", "[]", "{", "3", "\"x\""}) {
        EXPECT_THROW(StoredSettings::Parse(text), std::runtime_error) << text;
    }
    // Each is used as the value of key a. An entry must name exactly one known type with a fitting
    // value: 4294967296 would wrap to 0 in 32 bits, and -2147483649 is one below the lowest
    // int32_t.
    const char* badEntries[] = {
        R"(1)",
        R"({})",
        R"({"int": 1, "float": 2})",
        R"({"int": 1.5})",
        R"({"int": 4294967296})",
        R"({"int": -2147483649})",
        R"({"float": "1"})",
        // Not a finite float: no number, or one past the float range.
        R"({"float": "nan"})",
        R"({"float": "inf"})",
        R"({"float": "-inf"})",
        R"({"float": 1e300})",
        R"({"float": -3.5e38})",
        R"({"float": null})",
        R"({"string": 3})",
        R"({"blob": "x"})",
    };
    for (const char* entry : badEntries) {
        std::vector<std::string> dropped;
        // For the entry {} the text becomes {"keep": {"int": 7}, "a": {}}. The good neighbour must
        // survive while a is reported by name.
        auto values = StoredSettings::Parse(std::string(R"({"keep": {"int": 7}, "a": )") + entry + "}", &dropped);
        EXPECT_EQ(dropped, std::vector<std::string>{"a"}) << entry;
        EXPECT_EQ(values.size(), 1u) << entry;
        EXPECT_EQ(std::get<int32_t>(values.at("keep")), 7) << entry;
    }
    // The accepted edges: the highest int32_t, a whole number given as a float, an empty string,
    // and the lowest finite float, next to the -3.5e38 refused above.
    auto ok = StoredSettings::Parse(
        R"({"a": {"int": 2147483647}, "b": {"float": 1}, "c": {"string": ""}, "d": {"float": -3.4028234663852886e38}})");
    EXPECT_EQ(std::get<int32_t>(ok.at("a")), 2147483647);
    EXPECT_EQ(std::get<float>(ok.at("b")), 1.0f);
    EXPECT_EQ(std::get<float>(ok.at("d")), -std::numeric_limits<float>::max());
}

}  // namespace
