#include <gtest/gtest.h>

#include <set>

#include "app/GameSaveData.h"
#include "app/PlayerPrefsManager.h"
#include "engine/ScopedLogCapture.h"
#include "engine/assets/AssetSystem.h"
#include "tests/content/support/TempContent.h"
#include "tests/login/LoginSupport.h"
#include "ui/screens/UILoadingController.h"

using namespace login_test;

namespace {

std::filesystem::path ContentPack()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return std::filesystem::path(src ? src : CARSPOT_TEST_SOURCE_DIR) / "assets";
}

// The root started against the shipped content pack, with its seams recorded.
class StartupTest : public ::testing::Test, public LoginFixture {
protected:
    StartupTest()
    {
        engine::AssetSystem::Instance().SetContentRoot(ContentPack());
        game->traceReport = [this](const std::string& name, const GameApplication::TraceProperties&) {
            record.push_back("trace " + name);
        };
        game->userPropertyReport = [this](const GameApplication::TraceProperties& properties) {
            std::string names;
            for (const auto& [name, value] : properties) {
                names += " " + name;
            }
            record.push_back("user" + names);
        };
        game->sessionOpen = nullptr;  // the scripted session is always there
        game->sessionSettled = nullptr;
        game->startSession = [this]() -> engine::Task {
            record.push_back("session");
            co_return;
        };
        game->reconnectSession = [this]() -> engine::Task {
            record.push_back("reconnect");
            co_return;
        };
        game->subscribeConnectError = [this](std::function<void()> handler) { connectError = std::move(handler); };
        game->isPanelOpen = [this](const std::string& name) { return openPanels.count(name) != 0; };
        game->pushPanel = [this](const std::string& name) { openPanels.insert(name); };
    }
    ~StartupTest() override { engine::AssetSystem::Instance().Reset(); }

    std::vector<std::string> record;
    std::function<void()> connectError;
    std::set<std::string> openPanels;
    LoadingLog loading;
    UILoadingController loadingScreen;
};

TEST_F(StartupTest, RunsEveryStepInOrderAndStoresTheLocalSaveOnTheFirstStartOfAVersion)
{
    ASSERT_TRUE(RunTask(game->Start()));
    ASSERT_TRUE(game->Started());

    const std::vector<std::pair<int, std::string>> ends = {{2, "End"}, {1, "End"}, {3, "End"}, {4, "End"}, {5, "End"}};
    EXPECT_EQ(loading.events, ends);
    EXPECT_TRUE(loadingScreen.AllLoaded());
    EXPECT_NE(game->staticConfig(), nullptr);
    // Three user-property reports, the first with both the model and the channel.
    const std::vector<std::string> expected = {"trace GameLaunchBegin", "session",        "user Channel device_model",
                                               "user Version",          "user OperatingSystem", "trace GameLaunch"};
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_TRUE(connectError);

    auto stored = PlayerPrefsManager::GetInstance().GetData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->localVersion, engine::Application::Version());
    const int32_t firstLoadTime = stored->LoadTime;

    // The next start of the same version keeps the record.
    GameSaveData older = *stored;
    older.LoadTime = firstLoadTime - 1000;
    PlayerPrefsManager::GetInstance().writeLocalArchive(older);
    game->SetGameaData();
    EXPECT_EQ(PlayerPrefsManager::GetInstance().GetData()->LoadTime, firstLoadTime - 1000);
    EXPECT_EQ(game->gameData->Root->LoadTime, firstLoadTime - 1000);
}

TEST_F(StartupTest, AFailedCookieRequestStillLogsIn)
{
    server.Stop();
    ASSERT_TRUE(RunTask(game->Start()));
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_TRUE(game->gameData->cookie.empty());
}

TEST_F(StartupTest, ALostLinkOpensTheReconnectDialogOnceAndItsButtonLogsInAgain)
{
    ASSERT_TRUE(RunTask(game->Start()));
    ASSERT_TRUE(connectError);
    EventLog events;
    connectError();
    connectError();
    EXPECT_EQ(openPanels.count("UIReconnect"), 1u);
    EXPECT_EQ(events.Count(IEventType::New_ConnectFail), 1);

    const size_t loginsBefore = session.loginRequests.size();
    const int cookiesBefore = server.Stats().metricsRequests;
    PlayerPrefsManager::GetInstance().writeLocalArchive(GameSaveData{});  // a record of no version
    ASSERT_TRUE(RunTask(game->Reconnect()));
    EXPECT_EQ(game->retryTimes, 1);
    EXPECT_EQ(record.back(), "reconnect");
    EXPECT_EQ(session.loginRequests.size(), loginsBefore + 1);
    EXPECT_EQ(server.Stats().metricsRequests, cookiesBefore + 1);
    EXPECT_EQ(PlayerPrefsManager::GetInstance().GetData()->localVersion, engine::Application::Version());

    ASSERT_TRUE(RunTask(game->Reconnect()));
    engine::ScopedLogCapture log;
    openPanels.clear();
    connectError();
    EXPECT_TRUE(log.Contains("Game onConnectError 2"));
}

TEST_F(StartupTest, AReconnectDuringTheStartUpLoginDoesNotStartASecondLoginLoop)
{
    for (int i = 0; i < 5; ++i) {
        session.loginAnswers.push_back({false, "no session"});
    }
    auto start = Start(game->Start());
    ASSERT_TRUE(StepUntil([&] { return game->gameData->LoginRunning(); }));
    auto reconnect = Start(game->Reconnect());
    ASSERT_TRUE(StepUntil([&] { return !start.IsRunning() && !reconnect.IsRunning(); }));
    EXPECT_TRUE(game->Started());
    // One loop: five rejected attempts, then the one that succeeds.
    EXPECT_EQ(session.loginRequests.size(), 6u);
}

TEST_F(StartupTest, DeviceReportNamesTheOperatingSystemFamily)
{
    struct Case {
        std::string description;
        std::string expected;
    };
    const Case cases[] = {
        {"Android OS 13 / API-33", "Android"},
        {"iPhone OS 17.1", "iPhone"},
        {"Linux 6.1 Debian", "Linux 6.1 Debian"},
    };
    for (const auto& c : cases) {
        engine::DeviceFacts facts;
        facts.operatingSystem = c.description;
        engine::Application::SetDevice(facts);
        std::string os;
        game->userPropertyReport = [&](const GameApplication::TraceProperties& properties) {
            if (auto it = properties.find("OperatingSystem"); it != properties.end()) {
                os = std::any_cast<std::string>(it->second);
            }
        };
        game->ReportDeviceInfo();
        EXPECT_EQ(os, c.expected) << c.description;
    }
    engine::Application::SetDevice(std::nullopt);
}

class BrokenContentTest : public ::testing::Test, public LoginFixture {
protected:
    ~BrokenContentTest() override { engine::AssetSystem::Instance().Reset(); }
    carspot_test::TempContent content;
};

TEST_F(BrokenContentTest, StartUpThatCannotGoOnSaysWhy)
{
    struct Case {
        const char* name;
        const char* catalog;
        const char* configuration;
        const char* logged;
    };
    const Case cases[] = {
        {"no configuration",
         R"({"entries": [{"key": "Assets/Other.txt", "file": "data.json", "kind": "text", "labels": ["LoadOnStart"]}]})",
         "other", "is not loaded"},
        {"broken configuration",
         R"({"entries": [{"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "data.json", "kind": "text", "labels": ["LoadOnStart"]}]})",
         "{\"not\": \"tables\"}", "failed to load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content.Write("catalog.json", c.catalog);
        if (c.configuration) {
            content.Write("data.json", c.configuration);
        }
        auto& assets = engine::AssetSystem::Instance();
        assets.Reset();
        assets.SetContentRoot(content.Root());
        game.reset();  // one root at a time: its managers register with the host bridges
        game = std::make_unique<GameApplication>();
        game->gameData = std::make_unique<GameData>(game.get(), session.Link());
        engine::ScopedLogCapture log;
        ASSERT_TRUE(RunTask(game->Start()));
        EXPECT_TRUE(log.Contains("start-up stopped"));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(session.loginRequests.empty());
        EXPECT_FALSE(game->Started());
    }
}

}  // namespace
