// The start-up routine against the emulator's game logic over the real network stack.

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "app/GameSaveData.h"
#include "data/entities/GDGlobalRankItem.h"
#include "app/PlayerPrefsManager.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "engine/Clock.h"
#include "engine/assets/AssetSystem.h"
#include "net/OrvanManager.h"
#include "tests/login/LoginSupport.h"
#include "tools/emulator/game/GameLogic.h"
#include "main/HeadlessPlayer.h"
#include "net/NetworkException.h"
#include "tests/net/NetTestSupport.h"
#include "ui/screens/UILoadingController.h"

using namespace login_test;

namespace {

// Runs the real client against an emulated game server on a local port, both in this process.
// NewRoot builds the client and replaces its dialogs with a list of names. The client's frames and
// HTTP work advance only inside RunTask, on which Wait and Until are built, so a test must wait
// through them for an answer to arrive. ServerAway and ServerBack cut and restore the link, and
// the tests then compare dialogs, token, account count and retry count. The source folder is taken
// from the environment if set there, else from the path fixed at build time.
std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::Application::SetDebugBuild(true);
        // The network runs in real time, so the world's clock has to as well; simulated time would
        // run out before answers arrive.
        driver.GetWorld().SetClock(engine::Clock::System());
        engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
        emulator::GameLogicOptions options;
        // The server's rules are read from the same assets folder the client loads its content
        // from, so both sides agree on the game's data.
        options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
        // The logic is attached before the server starts, so the first connection already finds
        // its routes.
        logic = std::make_unique<emulator::GameLogic>(server, options);
        server.Start();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    ~EndToEndTest() override
    {
        // The client goes first, while the server it is connected to still exists. The settings
        // below are process-wide and would otherwise leak into later tests.
        game.reset();
        server.Stop();
        engine::AssetSystem::Instance().Reset();
        engine::Application::SetInternetReachability(std::nullopt);
        engine::Application::SetDebugBuild(false);
    }

    void NewRoot()
    {
        // Ends the old client before the new one is built, so two never share the server or the
        // process-wide state.
        game.reset();
        GameApplication::ServerHosts hosts;
        // The port is known only once the server runs, so this must come after Start, which the
        // constructor has called.
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        game = std::make_unique<GameApplication>(nullptr, hosts);
        // No panel is really opened. Names are only ever added, so the size of the list tells how
        // often a dialog was asked for.
        game->pushPanel = [this](const std::string& name) { opened.push_back(name); };
        game->isPanelOpen = [this](const std::string& name) {
            // A pushed panel counts as open from then on, unless a test clears dialogOpen.
            return dialogOpen && std::find(opened.begin(), opened.end(), name) != opened.end();
        };
    }

    // Waits in real time while frames run.
    bool Wait(double seconds)
    {
        // The seconds are passed as a parameter, which the coroutine keeps in its own frame, not
        // captured in the lambda object. The limit is 20 s above the wait itself, so a slow
        // machine does not fail it.
        return RunTask([](double s) -> engine::Task { co_await engine::WaitForSecondsRealtime(static_cast<float>(s)); }(seconds),
                       seconds + 20.0);
    }
    // Returns false when the condition has not come true within the limit. The condition is
    // checked between frames on this thread, so it may read the client's state without locks.
    bool Until(std::function<bool()> done, double seconds = 20.0)
    {
        return RunTask([](std::function<bool()> d) -> engine::Task { co_await engine::WaitUntil(std::move(d)); }(std::move(done)),
                       seconds);
    }

    // The server goes away: every connection is closed and new ones are refused.
    void ServerAway()
    {
        // Refusal is switched on before the connections are closed; the other way round, the
        // client could slip back in between.
        server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = true; });
        server.CloseNow();
    }
    void ServerBack()
    {
        // Only lets new connections in. The closed ones stay closed, so the client still has to
        // reconnect by itself.
        server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = false; });
    }

    // Reads the stored settings, not the client's memory, so it shows what a later start would
    // find.
    std::string Token() const { return engine::StoredSettings::Default().GetString(GameData::AccessTokenKey); }

    // Pumps HTTP, one frame and the client in turn until the task ends. On timeout it returns
    // false and leaves the task running on the host, so true says that the task ended, not that it
    // succeeded.
    bool RunTask(engine::Task task, double seconds = 20.0)
    {
        auto c = host->StartCoroutine(std::move(task));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (c.IsRunning()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            engine::HttpClient::Instance().Poll(1);
            driver.Step(engine::TestDriver::kDefaultDelta, false);
            // Tasks may also run before NewRoot has built a client.
            if (game) {
                game->Update();
            }
        }
        return true;
    }

    TempDataFolder data;
    engine::TestDriver driver;
    emulator::GameServerEmulator server;
    // Declared after the server it is attached to, and therefore destroyed before it.
    std::unique_ptr<emulator::GameLogic> logic;
    std::unique_ptr<GameApplication> game;
    std::vector<std::string> opened;
    bool dialogOpen = true;
    // Owned by its game object; it carries the coroutines of RunTask and must outlive them.
    Host* host = nullptr;
    LoadingLog loading;
};

TEST_F(EndToEndTest, AFirstStartLogsInWithANewDeviceAccountAndMirrorsThePlayerBeforeTheAnswer)
{
    NewRoot();
    // Created before the start, because it counts the loading steps as they end.
    UILoadingController screen;
    ASSERT_TRUE(RunTask(game->Start()));
    ASSERT_TRUE(game->Started());
    EXPECT_EQ(screen.EndCount(), 5);
    // Step 2 ends before step 1, and the order is part of the check.
    const std::vector<std::pair<int, std::string>> ends = {{2, "End"}, {1, "End"}, {3, "End"}, {4, "End"}, {5, "End"}};
    EXPECT_EQ(loading.events, ends);

    const std::string account = engine::StoredSettings::Default().GetString(GameData::LocalAccountKey);
    ASSERT_EQ(account.size(), 32u);
    const auto token = logic->TokenOf(account);
    ASSERT_TRUE(token.has_value());
    // The server's token for this account and the client's stored one must be equal, which ties
    // the new account to this login.
    EXPECT_EQ(engine::StoredSettings::Default().GetString(GameData::AccessTokenKey), *token);

    // The user-info address came from the player entity the server sent before its answer.
    auto& data = *game->gameData;
    EXPECT_FALSE(data.UserInfoAddress.empty());
    auto player = game->orvanManager->GetEntity<GDPlayer>(data.PlayerAddress);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->UserInfo, data.UserInfoAddress);
    EXPECT_TRUE(game->orvanManager->GetEntity<GDUserInfo>(data.UserInfoAddress));
    ASSERT_TRUE(player->Cars);
    EXPECT_EQ(player->Cars->size(), 1u);
    // The same object, not an equal copy: the rest of the game sees the mirrored player itself.
    EXPECT_EQ(game->playerSource(), player);

    auto stored = PlayerPrefsManager::GetInstance().GetData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->localVersion, engine::Application::Version());

    // The trace events reach the server in order once the player is known; the device
    // report sends its user properties before "GameLaunch".
    ASSERT_TRUE(RunTask([]() -> engine::Task { co_await engine::WaitForSecondsRealtime(0.3f); }()));
    const auto traces = logic->Traces();
    std::vector<std::string> routes;
    for (const auto& t : traces) {
        // Keeps the part from the last dot on, so the sender's address, which differs from run to
        // run, drops out and ".TraceLog" remains.
        routes.push_back(t.route.substr(t.route.rfind('.')));
    }
    // Must stop the test on failure, since the index size() - 2 below would be out of range on an
    // empty list.
    ASSERT_GE(routes.size(), 3u);
    EXPECT_EQ(routes.front(), ".TraceLog");  // GameLaunchBegin
    EXPECT_EQ(routes.back(), ".TraceLog");   // GameLaunch
    EXPECT_EQ(routes[routes.size() - 2], ".TraceUserSet");
}

TEST_F(EndToEndTest, ARejectedTokenIsClearedAndTheDeviceAccountLogsInAgain)
{
    NewRoot();
    ASSERT_TRUE(RunTask(game->Start()));
    const std::string first = engine::StoredSettings::Default().GetString(GameData::AccessTokenKey);
    const std::string player = game->gameData->PlayerAddress;
    // Revoked on the server alone. The client still holds the token and offers it, which is what
    // makes the server refuse it.
    logic->RevokeToken(first);

    ASSERT_TRUE(RunTask(game->ReDoLogin()));
    const std::string second = engine::StoredSettings::Default().GetString(GameData::AccessTokenKey);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.empty());
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_EQ(logic->AccountCount(), 1u);  // the same device account
}

TEST_F(EndToEndTest, ALostLinkOpensTheReconnectDialogOnceAndItsButtonLogsInAgain)
{
    NewRoot();
    ASSERT_TRUE(RunTask(game->Start()));
    const size_t logins = server.Stats().requests;
    server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = true; });
    server.CloseNow();
    ASSERT_TRUE(RunTask([this]() -> engine::Task {
        co_await engine::WaitUntil([this] { return !opened.empty(); });
    }()));
    EXPECT_EQ(opened, std::vector<std::string>{"UIReconnect"});

    server.Faults([](emulator::EmulatorFaults& f) { f.refuseConnections = false; });
    // Overwrites the archive with a blank one, so the version found after the reconnect must have
    // been written by it.
    PlayerPrefsManager::GetInstance().writeLocalArchive(GameSaveData{});
    ASSERT_TRUE(RunTask(game->Reconnect()));
    EXPECT_EQ(game->retryTimes, 1);
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_GT(server.Stats().requests, static_cast<int>(logins));
    EXPECT_EQ(PlayerPrefsManager::GetInstance().GetData()->localVersion, engine::Application::Version());
    EXPECT_EQ(opened.size(), 1u);
}

// The server goes away after the login and comes back 3 s later. The dialog opens once; a
// press while the server is away ends and the dialog hears New_ConnectFail; a press once it
// is back reconnects and logs in with the same token. A request in flight at the loss is
// settled once.
TEST_F(EndToEndTest, AServerAwayForThreeSecondsIsReconnectedByTheDialogWithTheSameToken)
{
    NewRoot();
    ASSERT_TRUE(RunTask(game->Start()));
    const std::string token = Token();
    ASSERT_FALSE(token.empty());
    const std::string route = game->gameData->PlayerAddress + ".Ping";
    // The answer to one request on this route is held back, so that request is still open when the
    // link is cut.
    server.Faults([&](emulator::EmulatorFaults& f) { f.withhold[route] = 1; });
    // Counted in both handlers, so an answer followed by an error, or two errors, would show as 2.
    int settled = 0;
    bool noTransport = false;
    game->orvanManager->Request<BytesResponse>(route, BytesRequest{})
        .Then([&](const std::shared_ptr<BytesResponse>&) { ++settled; },
              [&](std::exception_ptr e) {
                  ++settled;
                  // The loss must be recognisable as a missing transport, not as a refusal by the
                  // server.
                  noTransport = GameData::OutcomeOf(e) == GameData::LoginOutcome::NoTransport;
              });
    ASSERT_TRUE(Until([&] { return server.Stats().requests > 0 && game->orvanManager->CurrentTransport(); }));
    ASSERT_TRUE(Wait(0.2));

    EventLog events;
    const auto lost = std::chrono::steady_clock::now();
    ServerAway();
    ASSERT_TRUE(Until([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<std::string>{"UIReconnect"});
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(noTransport);

    // Pressed while the server is away: the attempt ends and says so.
    ASSERT_TRUE(RunTask(game->Reconnect()));
    EXPECT_GE(events.Count(IEventType::New_ConnectFail), 1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Token(), token);

    // Waits out the rest of the three seconds: if the failed attempt ended 1.2 s after the loss,
    // 1.8 s remain.
    ASSERT_TRUE(Wait(3.0 - std::chrono::duration<double>(std::chrono::steady_clock::now() - lost).count()));
    ServerBack();
    // Taken before the second press; an unchanged count shows that the login reused the account
    // instead of making a new one.
    const size_t accounts = logic->AccountCount();
    ASSERT_TRUE(RunTask(game->Reconnect()));
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_EQ(Token(), token);
    EXPECT_EQ(logic->AccountCount(), accounts);
    // Each press counts, the failed one too: one while the server was away and one after it was
    // back.
    EXPECT_EQ(game->retryTimes, 2);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(settled, 1);
}

// The same with nobody at the controls: the headless player presses the dialog's button
// by itself until the server is back.
TEST_F(EndToEndTest, TheHeadlessPlayerAnswersTheDialogUntilTheServerIsBack)
{
    NewRoot();
    auto* player = engine::GameObject::Create("Player")->AddComponent<HeadlessPlayer>();
    player->answerDelaySeconds = 0.5;
    // Attached before the start, so the player is in place for the first dialog. It takes over the
    // panel hooks set by NewRoot, which is why the list of opened names stays empty below.
    player->Attach(*game);
    ASSERT_TRUE(RunTask(game->Start()));
    const std::string token = Token();
    const auto lost = std::chrono::steady_clock::now();
    ServerAway();
    ASSERT_TRUE(Until([&] { return player->DialogOpen(); }));
    // Makes sure that a press has been made and no transport is up before the server returns, so
    // the later success is a repeated attempt.
    ASSERT_TRUE(Until([&] { return player->Presses() >= 1 && !game->orvanManager->CurrentTransport(); }));
    ASSERT_TRUE(Wait(3.0 - std::chrono::duration<double>(std::chrono::steady_clock::now() - lost).count()));
    ServerBack();
    // Allows more than the usual 20 s, as the player first has to finish its running attempt and
    // wait before pressing again.
    ASSERT_TRUE(Until([&] { return player->Reconnects() == 1; }, 30.0));
    EXPECT_FALSE(player->DialogOpen());
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_EQ(Token(), token);
    EXPECT_GE(player->Presses(), 2);  // at least one while the server was away
    EXPECT_TRUE(opened.empty());      // the player is the dialog here
}

// The transport gives up while a login waits for its answer: the token is kept, and the
// login finishes with it once the reconnect has brought a session back.
TEST_F(EndToEndTest, ALoginDuringWhichTheTransportGivesUpKeepsTheToken)
{
    NewRoot();
    ASSERT_TRUE(RunTask(game->Start()));
    const std::string token = Token();
    const std::string login = std::string(Orvan::OrvanManager::GlobalEntityAddress) + ".Login";
    // Holds back one login answer, which keeps the login below waiting while the link is cut.
    server.Faults([&](emulator::EmulatorFaults& f) { f.withhold[login] = 1; });
    const int before = server.Stats().requests;
    // Started on the host without waiting for it, so it stays pending while the test goes on to
    // cut the link.
    auto relogin = host->StartCoroutine(game->ReDoLogin());
    // The request count has to rise first; cutting the link earlier would test a login that was
    // never sent.
    ASSERT_TRUE(Until([&] { return server.Stats().requests > before; }));
    ServerAway();
    ASSERT_TRUE(Until([&] { return !opened.empty(); }));
    ASSERT_TRUE(Wait(0.5));
    // The login neither fails nor drops the token when the link is lost; it stays pending until a
    // session exists again.
    EXPECT_TRUE(relogin.IsRunning());
    EXPECT_EQ(Token(), token);

    ServerBack();
    ASSERT_TRUE(RunTask(game->Reconnect()));
    ASSERT_TRUE(Until([&] { return !relogin.IsRunning(); }));
    EXPECT_TRUE(game->gameData->IsLoggedIn());
    EXPECT_EQ(Token(), token);
}

TEST_F(EndToEndTest, TheTutorialSaveComesBackThroughTheServersEchoAndGmRoutesAreRefused)
{
    NewRoot();
    ASSERT_TRUE(RunTask(game->Start()));
    auto& data = *game->gameData;
    auto player = data.Player();
    ASSERT_TRUE(player);
    EventLog events;
    data.SaveGuideFuncType(3);
    ASSERT_TRUE(RunTask([&]() -> engine::Task {
        co_await engine::WaitUntil([&] { return events.Count(IEventType::GuideEnd) == 1; });
    }()));
    ASSERT_TRUE(player->ClientSaves);
    ASSERT_TRUE(player->ClientSaves->Find("guide"));
    // The stages' function 1 is added in front although only 3 was saved.
    EXPECT_EQ(*player->ClientSaves->Find("guide"), "1|3");

    auto gm = player->RequestGMAddMoney(10001, 100);
    // Awaited just to let the request settle. The refusal ends the waiting task too, so the
    // outcome is read from the request itself.
    ASSERT_TRUE(RunTask([&]() -> engine::Task { co_await gm; }()));
    EXPECT_TRUE(gm.IsRejected());

    // Car look-ups over the player's one car.
    ASSERT_EQ(data.Cars().size(), 1u);
    const std::string carId = player->Cars->begin()->first;
    EXPECT_EQ(data.GetCarById(carId), data.Cars()[0]);
    EXPECT_EQ(data.GetCarByIndex(0), data.Cars()[0]);
    EXPECT_EQ(data.GetCarByIndex(1), nullptr);
    // An unknown id gives 0, which is also the first car's index, so a result of 0 does not prove
    // that the car exists.
    EXPECT_EQ(data.GetIndexByCarId("no such car"), 0);

    // A new player is on no stage board and not on the global one, which the server fills
    // with its sample players; the shared custom stages are the server's samples, and its
    // tasks and achievements are all at progress 0.
    EXPECT_FALSE(data.GetMapRank(1).has_value());
    for (const auto& item : data.GetAllPlayerRank()) {
        EXPECT_NE(item->UserInfo, player->UserInfo);
    }
    // Compared with the emulator's own stage list instead of a fixed number, so added samples do
    // not break the test.
    EXPECT_EQ(data.GetCustorMapList().size(), emulator::CustomStageLogic().Stages().size());
    EXPECT_FALSE(data.GetTasksByType(1).empty());
    EXPECT_FALSE(data.ShowTaskRedByType(1));
    EXPECT_FALSE(data.ShowAchievementRed());
    ASSERT_NE(data.GetAchievementById(1), nullptr);
    EXPECT_EQ(data.GetAchievementById(1)->Progress, 0);
}

TEST(GuideSaveText, ListsTheFinishedFunctionsWithTheFirstInFront)
{
    struct Case {
        std::vector<int32_t> finished;
        int32_t funcType;
        std::string text;
    };
    // Function 1 leads the text whether finished or not, and is not repeated: nothing finished
    // plus 3 gives "1|3", nothing plus 1 gives "1", and 2 plus 4 gives "1|2|4".
    const Case cases[] = {
        {{}, 3, "1|3"},
        {{}, 1, "1"},
        {{1, 3}, 5, "1|3|5"},
        {{1, 3}, 3, ""},  // already finished: nothing is sent
        {{2}, 4, "1|2|4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameData::GuideSaveText(c.finished, c.funcType), c.text) << c.funcType;
    }
}

}  // namespace
