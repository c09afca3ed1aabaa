/*
 * Checks PlayerPrefsManager against the process-wide settings store: raw values go in through the
 * store and come out through the manager's readers, or go in through its writers and are read back
 * from the store or its file. Each test works in a data folder of its own, so nothing it stores is
 * seen by the next. A second fixture adds a root model and runs the sync of the local save record,
 * which turns on the application version. Tests that hook the trace report or the log collect what
 * passes through and compare it at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "tests/support/TempDataFolder.h"

namespace {

// The folder member comes first, so the default store already points at the temporary folder when
// a test body runs.
class PlayerPrefsTest : public ::testing::Test {
protected:
    TempDataFolder dir;
    // The manager is a singleton and lives on from test to test; what is renewed each time is the
    // store under it.
    PlayerPrefsManager& prefs = PlayerPrefsManager::GetInstance();
    // Asks for the default store on each call instead of keeping a reference, so callers reach the
    // current one even after ResetDefault.
    engine::StoredSettings& store() { return engine::StoredSettings::Default(); }
    // gtest calls this before the members are destroyed: the application is reset first, then the
    // folder object resets the store and deletes the files.
    void TearDown() override { engine::Application::Reset(); }
};

// What each reader makes of a raw stored value, including values this game never
// writes itself.
TEST_F(PlayerPrefsTest, ReadersOfStoredValues)
{
    // The sound and shock readers give false for exactly -1: -2 under yinxiao still reads as true.
    // For operation it is 1 that gives false, while 0, -1 and an absent key give true. The two
    // Succ flags are not set by 1 or 9, only 10 is accepted here, and New_EditMapOpen takes 1 but
    // not 2.
    struct Case {
        const char* key;
        bool stored;  // false: key absent
        int value;
        // A pointer to member lets one loop run readers of different settings.
        bool (PlayerPrefsManager::*reader)() const;
        bool expected;
    } cases[] = {
        {"music", false, 0, &PlayerPrefsManager::IsCanPlayMusic, true},
        {"music", true, 1, &PlayerPrefsManager::IsCanPlayMusic, true},
        {"music", true, -1, &PlayerPrefsManager::IsCanPlayMusic, false},
        {"yinxiao", true, -2, &PlayerPrefsManager::IsCanPlayYinXiao, true},
        {"yinxiao", true, -1, &PlayerPrefsManager::IsCanPlayYinXiao, false},
        {"zhendong", true, -1, &PlayerPrefsManager::IsCanPlayShock, false},
        {"zhendong", false, 0, &PlayerPrefsManager::IsCanPlayShock, true},
        {"operation", false, 0, &PlayerPrefsManager::IsOperationRight, true},
        {"operation", true, 0, &PlayerPrefsManager::IsOperationRight, true},
        {"operation", true, -1, &PlayerPrefsManager::IsOperationRight, true},
        {"operation", true, 1, &PlayerPrefsManager::IsOperationRight, false},
        {"oPlayerShowUIXiuYi0", true, 1, &PlayerPrefsManager::IsShowUIXiuYiSucc, false},
        {"oPlayerShowUIXiuYi0", true, 10, &PlayerPrefsManager::IsShowUIXiuYiSucc, true},
        {"oPlayerNameIdCardSucc", true, 9, &PlayerPrefsManager::IsPlayerNameIdCardSucc, false},
        {"oPlayerNameIdCardSucc", true, 10, &PlayerPrefsManager::IsPlayerNameIdCardSucc, true},
        {"New_EditMapOpen", false, 0, &PlayerPrefsManager::IsEditMapOpen, false},
        {"New_EditMapOpen", true, 2, &PlayerPrefsManager::IsEditMapOpen, false},
        {"New_EditMapOpen", true, 1, &PlayerPrefsManager::IsEditMapOpen, true},
        {"Func_CustomMapOpen", true, 1, &PlayerPrefsManager::IsCustomMapOpen, true},
    };
    for (const auto& c : cases) {
        // Without this an earlier value would leak into the absent cases: zhendong absent follows
        // a case that stored -1 and would read as false.
        store().DeleteAll();
        if (c.stored) {
            store().SetInt(c.key, c.value);
        }
        // The inner parentheses are needed because a call binds tighter than the .* operator.
        EXPECT_EQ((prefs.*c.reader)(), c.expected) << c.key << " = " << c.value << (c.stored ? "" : " (absent)");
    }
}

// On is stored as 0 and off as -1 for the sound settings, so a plain 0/1 check on the raw value
// would be wrong. Operation has its own pair: false is 1, true is -1.
TEST_F(PlayerPrefsTest, WritersStoreTheGamesValues)
{
    prefs.OnSaveGameMusicState(false);
    prefs.OnSaveGameYinXiaoState(true);
    prefs.OnSaveGameShockState(false);
    prefs.OnSaveGameOperationState(false);
    prefs.OnSaveShowUIXiuYiSucc();
    prefs.OnSavePlayerNameIdCardSucc();
    prefs.OnSaveServerId(2);
    prefs.OnSaveLanguage(1);
    prefs.OnSaveEditMapOpenState(5);
    // A second store on the same file shows what has reached the disk, without the test calling
    // Save.
    engine::StoredSettings reopened(store().File());
    EXPECT_EQ(reopened.GetInt("music"), -1);
    EXPECT_EQ(reopened.GetInt("yinxiao"), 0);
    EXPECT_EQ(reopened.GetInt("zhendong"), -1);
    EXPECT_EQ(reopened.GetInt("operation"), 1);
    EXPECT_EQ(reopened.GetInt("oPlayerShowUIXiuYi0"), 10);
    EXPECT_EQ(reopened.GetInt("oPlayerNameIdCardSucc"), 10);
    EXPECT_EQ(prefs.GetServerId(), 2);
    EXPECT_EQ(prefs.GetLanguage(), 1);
    // The state is stored as given, not reduced to 0 or 1.
    EXPECT_EQ(reopened.GetInt("New_EditMapOpen"), 5);
    // Writes over the 1 stored above, so the reader is seen to follow the change back to right.
    prefs.OnSaveGameOperationState(true);
    EXPECT_EQ(store().GetInt("operation"), -1);
    EXPECT_TRUE(prefs.IsOperationRight());
}

TEST_F(PlayerPrefsTest, ControlHandChangeIsTraced)
{
    // The manager is never handed this object, yet its hook is the one expected to fire, so it has
    // to exist before the first save.
    GameApplication game;
    std::vector<std::string> seen;
    game.traceReport = [&](const std::string& name, const GameApplication::TraceProperties& props) {
        // Strict on purpose of type: at() throws if the property is missing, and any_cast throws
        // unless it holds a std::string, so a plain character pointer would fail the test.
        seen.push_back(name + ":" + std::any_cast<std::string>(props.at("operation")));
    };
    prefs.OnSaveGameOperationState(true);
    prefs.OnSaveGameOperationState(false);
    // One report per save, in order. The first is sent although an absent value already reads as
    // right.
    EXPECT_EQ(seen, (std::vector<std::string>{"SetOperation:Right", "SetOperation:Left"}));
}

TEST_F(PlayerPrefsTest, ClearRemovesCredentialsAndFlags)
{
    store().SetString(PlayerPrefsManager::AccessTokenKey, "token");
    store().SetString(PlayerPrefsManager::LocalAccountKey, "0123456789abcdef0123456789abcdef");
    prefs.OnSaveShowUIXiuYiSucc();
    prefs.Clear();
    EXPECT_FALSE(store().HasKey(PlayerPrefsManager::AccessTokenKey));
    EXPECT_FALSE(store().HasKey(PlayerPrefsManager::LocalAccountKey));
    // An absent flag reads as false, so this shows that the stored 10 is gone.
    EXPECT_FALSE(prefs.IsShowUIXiuYiSucc());
}

TEST_F(PlayerPrefsTest, LocalSaveRecordText)
{
    GameSaveData record;
    record.LoadTime = 1700000000;
    record.localVersion = "1.2.3";
    prefs.writeLocalArchive(record);
    // Compares the exact text, which fixes the field order, the lack of spaces and LoadTime being
    // a number.
    EXPECT_EQ(store().GetString(PlayerPrefsManager::LocalSaveKey), R"({"LoadTime":1700000000,"localVersion":"1.2.3"})");
    auto back = prefs.GetData();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->LoadTime, 1700000000);
    EXPECT_EQ(back->localVersion, "1.2.3");
    EXPECT_EQ(prefs.GetKey(), "TuvikGameCarspot_NO_SUCH_KEY_2");
}

TEST_F(PlayerPrefsTest, ReadingTheLocalSave)
{
    // An absent key, empty text and JSON null give no record. Other text gives one, with every
    // field that cannot be read left at its default: 5.5 is not cut to 5, and 99999999999, too
    // large for 32 bits, gives 0. Unknown fields are ignored.
    struct Case {
        const char* text;  // nullptr: key absent
        bool record;
        int32_t loadTime;
        const char* version;
    } cases[] = {
        {nullptr, false, 0, ""},
        {"", false, 0, ""},
        {"null", false, 0, ""},
        {"{not json", true, 0, ""},
        {"[1,2]", true, 0, ""},
        {R"({"LoadTime":"x"})", true, 0, ""},
        {R"({"LoadTime":5.5})", true, 0, ""},
        {R"({"LoadTime":99999999999})", true, 0, ""},
        {R"({"localVersion":7})", true, 0, ""},
        {R"({})", true, 0, ""},
        {R"({"localVersion":"2.0","other":1})", true, 0, "2.0"},
        {R"({"LoadTime":12,"localVersion":"1.0.0"})", true, 12, "1.0.0"},
    };
    for (const auto& c : cases) {
        store().DeleteAll();
        if (c.text) {
            store().SetString(PlayerPrefsManager::LocalSaveKey, c.text);
        }
        auto got = prefs.GetData();
        ASSERT_EQ(got.has_value(), c.record) << (c.text ? c.text : "(absent)");
        if (got) {
            // The null-text case yields no record and never gets here, so c.text can be streamed
            // without the check used above.
            EXPECT_EQ(got->LoadTime, c.loadTime) << c.text;
            EXPECT_EQ(got->localVersion, c.version) << c.text;
        }
    }
}

// Each test gets a new root model, so what it holds after a sync comes from that test alone.
class LocalSaveSyncTest : public PlayerPrefsTest {
protected:
    RootModel root{nullptr};

    // Whether the sync wrote, with the stored record afterwards.
    bool Sync() { return prefs.SyncLocalSave(root); }
};

TEST_F(LocalSaveSyncTest, WrittenOnTheFirstStartOfEachVersionOnly)
{
    engine::Application::SetVersion("1.0.0");
    // Taken before the sync as a lower bound; the clock may move on in between, so equality could
    // not be asked for.
    int32_t before = ClientTools::GetLocalTimeStamp();
    EXPECT_TRUE(Sync());
    int32_t firstTime = root.LoadTime;
    EXPECT_GE(firstTime, before);
    EXPECT_EQ(root.localVersion, "1.0.0");

    // The old time of 100 tells a kept record from a rewritten one, since two syncs within one
    // second would give the same stamp.
    store().SetString(PlayerPrefsManager::LocalSaveKey, R"({"LoadTime":100,"localVersion":"1.0.0"})");
    EXPECT_FALSE(Sync());
    EXPECT_EQ(root.LoadTime, 100);  // kept from the record, not rewritten
    EXPECT_EQ(store().GetString(PlayerPrefsManager::LocalSaveKey), R"({"LoadTime":100,"localVersion":"1.0.0"})");

    engine::Application::SetVersion("1.1.0");
    EXPECT_TRUE(Sync());
    EXPECT_EQ(root.localVersion, "1.1.0");
    // The record held 100 until now, so passing this bound proves a new time was taken for the new
    // version.
    EXPECT_GE(root.LoadTime, before);
    auto stored = prefs.GetData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->localVersion, "1.1.0");
    EXPECT_EQ(stored->LoadTime, root.LoadTime);
}

TEST_F(LocalSaveSyncTest, UnreadableRecordIsReplacedByOneOfTheCurrentVersion)
{
    engine::Application::SetVersion("3.0");
    // Cut-off JSON still reads as a record, but with an empty version. That differs from 3.0, so
    // the sync writes.
    store().SetString(PlayerPrefsManager::LocalSaveKey, "{\"LoadTime\":");
    EXPECT_TRUE(Sync());
    auto stored = prefs.GetData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->localVersion, "3.0");
    EXPECT_GT(stored->LoadTime, 0);
    // The replacement carries the current version, so a second sync has nothing to write.
    EXPECT_FALSE(Sync());
}

TEST_F(PlayerPrefsTest, CredentialsNeverReachTheLog)
{
    std::vector<std::string> lines;
    // Takes lines of every level. It holds a reference to the local vector, so it must be removed
    // before the test returns.
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    store().SetString(PlayerPrefsManager::AccessTokenKey, "tok-SECRET");
    store().SetString(PlayerPrefsManager::LocalAccountKey, "acct-SECRET");
    store().SetString(PlayerPrefsManager::LocalSaveKey, "{bad");
    (void)prefs.GetData();
    // Done while the credentials are still in the file, so that loading them again is covered too.
    engine::StoredSettings::ResetDefault();
    (void)prefs.IsCanPlayMusic();  // reopens the file
    prefs.Clear();
    engine::SetLogSink({});
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

}  // namespace
