/*
 * Exercises the application root: which server it picks, its single instance and language, the
 * per-frame update and the chain of serial tasks. Each test builds its own GameApplication on
 * fixed test hosts, and Update() stands for one frame, draining the main-thread queue and counting
 * down to the deferred report. Channel, build kind and stored settings have to be set before
 * construction, because the constructor works out the server addresses from them. Serial tasks
 * advance when a promise settles, without an Update().
 */
#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "engine/platform/Application.h"
#include "engine/Log.h"
#include "tests/support/TempDataFolder.h"

namespace {

GameApplication::ServerHosts Hosts()
{
    GameApplication::ServerHosts h;
    h.mainHost = "main.test";
    h.globalHost = "global.test";
    h.devHost = "10.0.0.5:9000";
    return h;
}

// Channel source and platform settings are static and outlast a test, so TearDown puts them back
// even after a failed assertion.
class GameApplicationTest : public ::testing::Test {
protected:
    TempDataFolder dir;
    void TearDown() override
    {
        GameApplication::ChannelSource = nullptr;
        engine::Application::Reset();
    }
};

TEST_F(GameApplicationTest, ServerChoiceByChannelAndStoredChoice)
{
    struct Case {
        const char* channel;
        bool debug;
        int serverId;  // -100: not stored
        const char* ws;
        const char* http;
    } cases[] = {
        {"taptap", false, -100, "wss://main.test/ws", "https://main.test/server/metrics"},
        {"google", false, -100, "wss://global.test/ws", "https://global.test/server/metrics"},
        {"appstoreGlobal", false, 1, "wss://global.test/ws", "https://global.test/server/metrics"},
        {"", false, 2, "wss://main.test/ws", "https://main.test/server/metrics"},
        {"taptap", true, 3, "wss://main.test/ws", "https://main.test/server/metrics"},
        {"google", true, 3, "wss://main.test/ws", "https://main.test/server/metrics"},
        {"taptap", true, -100, "ws://10.0.0.5:9000/ws", "http://10.0.0.5:9000/server/metrics"},
        {"taptap", true, 0, "ws://10.0.0.5:9000/ws", "http://10.0.0.5:9000/server/metrics"},
        {"taptap", true, 1, "ws://10.0.0.5:9000/ws", "http://10.0.0.5:9000/server/metrics"},
        {"google", true, 2, "ws://10.0.0.5:9000/ws", "http://10.0.0.5:9000/server/metrics"},
    };
    // A release build ignores the stored id and goes by channel: google and appstoreGlobal use the
    // global host, the others the main one. In a debug build the channel no longer matters: id 3
    // selects the main host, while 0, 1, 2 or no stored id select the development host over plain
    // ws and http.
    for (const auto& c : cases) {
        std::string channel = c.channel;
        // The static source outlives this loop pass, so the lambda owns a copy of the name.
        GameApplication::ChannelSource = [channel] { return channel; };
        engine::Application::SetDebugBuild(c.debug);
        // Wipes the id stored by the previous row; otherwise a row marked -100 would inherit it.
        engine::StoredSettings::Default().DeleteAll();
        if (c.serverId != -100) {
            PlayerPrefsManager::GetInstance().OnSaveServerId(c.serverId);
        }
        GameApplication game(nullptr, Hosts());
        EXPECT_EQ(GameApplication::ServerUrl, c.ws) << c.channel << " debug " << c.debug << " id " << c.serverId;
        EXPECT_EQ(GameApplication::httpServerUrl, c.http);
    }
}

TEST_F(GameApplicationTest, SingleInstanceAndLanguage)
{
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseTraditional);
    {
        GameApplication game(nullptr, Hosts());
        EXPECT_EQ(GameApplication::Instance(), &game);
        EXPECT_EQ(GameDataManager::GetInstance().LanguageUIType, CommonEnum::LanguageUIType::Chinese);
    }
    // The destructor has to clear the instance pointer, which also lets the second game below take
    // its place.
    EXPECT_EQ(GameApplication::Instance(), nullptr);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Other);
    GameApplication game(nullptr, Hosts());
    EXPECT_EQ(GameDataManager::GetInstance().LanguageUIType, CommonEnum::LanguageUIType::English);
    // The data manager is shared by the whole process, so the language is put back for whichever
    // test runs next.
    GameDataManager::GetInstance().LanguageUIType = CommonEnum::LanguageUIType::Chinese;
}

TEST_F(GameApplicationTest, DeferredSdkReportOnThe601stStepOnly)
{
    GameApplication game(nullptr, Hosts());
    std::vector<int> reportedAt;
    int step = 0;
    // Captures the loop counter by reference, so each report records the step during which it
    // came.
    game.deferredSdkReport = [&] { reportedAt.push_back(step); };
    for (step = 1; step <= 1500; ++step) {
        game.Update();
    }
    EXPECT_EQ(reportedAt, (std::vector<int>{601}));
    // The counter falls by one per update: 599 after the first, 0 after the 600th. The 601st
    // reports and leaves it at -1, where it stays, so the report cannot repeat.
    EXPECT_EQ(game.delayLog, -1);
}

TEST_F(GameApplicationTest, MainThreadQueueDrainsWhatIsQueuedMeanwhile)
{
    GameApplication game(nullptr, Hosts());
    AsyncScheduler& q = *game.asyncScheduler;
    std::vector<std::string> ran;
    q.QueueOnMainThread([&] {
        ran.push_back("a");
        // Queuing from inside a running action must not deadlock. The new action goes behind "b"
        // yet still runs within the same Update().
        q.QueueOnMainThread([&] { ran.push_back("queued by a"); });
    });
    q.QueueOnMainThread([&] { ran.push_back("b"); });
    game.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "queued by a"}));
    EXPECT_EQ(q.PendingCount(), 0u);
}

TEST_F(GameApplicationTest, AThrowingActionDefersTheRestToTheNextFrame)
{
    GameApplication game(nullptr, Hosts());
    AsyncScheduler& q = *game.asyncScheduler;
    std::vector<std::string> ran;
    q.QueueOnMainThread([&] { ran.push_back("a"); });
    q.QueueOnMainThread([] { throw std::runtime_error("action failed"); });
    q.QueueOnMainThread([&] { ran.push_back("c"); });
    // The exception leaves Update() itself. The failed action is already off the queue by then, so
    // the next frame goes on with "c" and does not throw again.
    EXPECT_THROW(game.Update(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    game.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
}

TEST_F(GameApplicationTest, ActionsFromOtherThreadsRunOnceInTheirOrder)
{
    GameApplication game(nullptr, Hosts());
    AsyncScheduler& q = *game.asyncScheduler;
    constexpr int kThreads = 4, kEach = 500;
    // Sized before any thread starts. The actions that fill it run later inside Update() on the
    // test's own thread, so the vectors need no lock; only the queue is shared between threads.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing t while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                q.QueueOnMainThread([&seen, t, i] { seen[t].push_back(i); });
            }
        });
    }
    for (auto& th : threads) {
        // Joining first guarantees that all 2000 actions are queued before the single Update()
        // below. Only the order within one thread is checked, as the interleaving between threads
        // is open.
        th.join();
    }
    game.Update();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(seen[t][i], i);
        }
    }
}

}  // namespace

namespace {

// A task whose promise the test settles by hand.
struct ManualTask {
    bool started = false;
    // Empty until the executor has run, as a resolver exists only once its promise is being made.
    // Calling resolve() or reject() before started is true would dereference an empty optional.
    std::optional<Orvan::PromiseResolver<Orvan::Unit>> resolver;
    std::optional<Orvan::PromiseRejector> rejector;
    void resolve() { (*resolver)(); }
    void reject(std::exception_ptr ex) { (*rejector)(ex); }
    GameApplication::TaskExecutor Executor()
    {
        // Holds a pointer to this task, so the task must stay alive and in place until the chain
        // has run the executor.
        return [this] {
            started = true;
            return Orvan::Promise<>([this](Orvan::PromiseResolver<Orvan::Unit> res, Orvan::PromiseRejector rej) {
                resolver.emplace(res);
                rejector.emplace(rej);
            });
        };
    }
};

TEST_F(GameApplicationTest, SerialTasksRunOneAfterAnotherWhateverTheOutcome)
{
    GameApplication game(nullptr, Hosts());
    ManualTask first, second, third;
    game.EnqueueTask(first.Executor());
    game.EnqueueTask(second.Executor());
    game.EnqueueTask(third.Executor());
    EXPECT_TRUE(first.started);
    EXPECT_FALSE(second.started);
    // The next executor starts inside this call: a rejected task releases its successor just as a
    // resolved one does.
    first.reject(std::make_exception_ptr(std::runtime_error("award flight failed")));
    EXPECT_TRUE(second.started);
    EXPECT_FALSE(third.started);
    second.resolve();
    EXPECT_TRUE(third.started);
    // currentTask is the tail of the chain, so it stays pending until the last queued task has
    // settled.
    EXPECT_TRUE(game.currentTask.IsPending());
    third.resolve();
    EXPECT_TRUE(game.currentTask.IsResolved());
}

TEST_F(GameApplicationTest, AThrowingExecutorDoesNotStopTheChain)
{
    std::vector<std::string> logged;
    // The sink writes to a local vector and must be detached before that vector goes out of scope.
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    GameApplication game(nullptr, Hosts());
    ManualTask first, last;
    game.EnqueueTask(first.Executor());
    game.EnqueueTask([]() -> Orvan::Promise<> { throw std::runtime_error("executor failed"); });
    game.EnqueueTask(last.Executor());
    first.resolve();
    EXPECT_TRUE(last.started);
    // Queued while last is still pending, so this executor throws only when last resolves. By the
    // time the next task is queued the chain has settled again, and that task starts at once.
    game.EnqueueTask([]() -> Orvan::Promise<> { throw std::runtime_error("executor failed again"); });
    ManualTask after;
    last.resolve();
    game.EnqueueTask(after.Executor());
    EXPECT_TRUE(after.started);
    engine::SetLogSink({});
    // One message for each throwing executor: the error is logged, not passed on.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(GameApplicationTest, FirstTaskThrowingStillLetsTheNextRun)
{
    GameApplication game(nullptr, Hosts());
    ManualTask next;
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // With nothing ahead of it the executor runs within EnqueueTask, and its exception must not
    // escape to the caller.
    game.EnqueueTask([]() -> Orvan::Promise<> { throw std::runtime_error("first failed"); });
    engine::SetLogSink({});
    game.EnqueueTask(next.Executor());
    EXPECT_TRUE(next.started);
}

}  // namespace
