#include <cmath>
#include <cstring>
#include <fstream>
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

class StoredSettingsTest : public ::testing::Test {
protected:
    TempDataFolder dir;
    std::filesystem::path file() const { return dir.path() / "settings.json"; }
};

uint32_t Bits(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST_F(StoredSettingsTest, ValuesSurviveReopeningTheFile)
{
    {
        StoredSettings s(file());
        s.SetInt("music", -1);
        s.SetFloat("MusicVolume", 0.1f);
        s.SetFloat("inf", std::numeric_limits<float>::infinity());
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("TuvikGameCarspot_AccessToken", "tok\"en\n");
        s.SetInt("big", std::numeric_limits<int32_t>::min());
    }
    StoredSettings again(file());
    EXPECT_EQ(again.GetInt("music"), -1);
    EXPECT_EQ(Bits(again.GetFloat("MusicVolume")), Bits(0.1f));
    EXPECT_EQ(again.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_EQ(again.GetString("TuvikGameCarspot_AccessToken"), "tok\"en\n");
    EXPECT_EQ(again.GetInt("big"), std::numeric_limits<int32_t>::min());
}

TEST_F(StoredSettingsTest, AbsentKeysAndOtherTypesReadAsTheDefault)
{
    StoredSettings s(file());
    s.SetString("k", "text");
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
    s.DeleteKey("never");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(StoredSettings(file()).HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(StoredSettings(file()).HasKey("b"));
}

TEST_F(StoredSettingsTest, FileIsOwnerOnlyAndNoTemporaryIsLeft)
{
    ::umask(0);  // even a permissive umask must not widen the file
    StoredSettings s(file());
    s.SetString("TuvikGameCarspot_AccessToken", "secret");
    ::umask(022);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(StoredSettingsTest, StaleTemporaryWithWidePermissionsIsReplaced)
{
    {
        std::ofstream tmp(file().string() + ".tmp");
        tmp << "junk";
    }
    std::filesystem::permissions(file().string() + ".tmp", std::filesystem::perms::all);
    StoredSettings s(file());
    s.SetInt("a", 1);
    EXPECT_EQ(StoredSettings(file()).GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(StoredSettingsTest, DamagedFileIsSetAsideAndNothingSecretIsLogged)
{
    {
        std::ofstream out(file());
        out << R"({"TuvikGameCarspot_AccessToken": {"string": "secret-token"}, "x": 5})";
    }
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    StoredSettings s(file());
    engine::SetLogSink({});
    EXPECT_FALSE(s.HasKey("TuvikGameCarspot_AccessToken"));
    EXPECT_TRUE(std::filesystem::exists(file().string() + ".bad"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("secret-token"), std::string::npos);
    s.SetInt("a", 1);
    EXPECT_EQ(StoredSettings(file()).GetInt("a"), 1);
}

TEST(StoredSettingsParse, RejectsWhatIsNotASettingsFile)
{
    const char* bad[] = {
        "",
        "[]",
        "{",
        R"({"a": 1})",
        R"({"a": {}})",
        R"({"a": {"int": 1, "float": 2}})",
        R"({"a": {"int": 1.5}})",
        R"({"a": {"int": 4294967296}})",
        R"({"a": {"int": -2147483649}})",
        R"({"a": {"float": "1"}})",
        R"({"a": {"string": 3}})",
        R"({"a": {"blob": "x"}})",
    };
    for (const char* text : bad) {
        EXPECT_THROW(StoredSettings::Parse(text), std::runtime_error) << text;
    }
    auto ok = StoredSettings::Parse(R"({"a": {"int": 2147483647}, "b": {"float": 1}, "c": {"string": ""}})");
    EXPECT_EQ(std::get<int32_t>(ok.at("a")), 2147483647);
    EXPECT_EQ(std::get<float>(ok.at("b")), 1.0f);
}

}  // namespace
