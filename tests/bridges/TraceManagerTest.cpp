/*
 * Follows trace reports from TraceManager to the sender that would hand them to the player.
 * Reports that cannot be sent wait in two queues, one for logs and one for user sets, and a later
 * report or RefreshCache sends the logs first and then the user sets. TraceLog calls from the host
 * arrive on its thread, are queued on the scheduler and reach the sender during Update. Most tests
 * replace the sender with a recording one and flip the fixture's loggedIn flag.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/TraceManager.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

// Stands in for the player entity's report operations.
struct RecordingSender : ITraceReportSender {
    // Both pointers refer to fixture members, so a test can log in and read the results after the
    // manager has taken ownership of the sender.
    bool* loggedIn;
    std::vector<std::string>* sent;
    RecordingSender(bool* loggedIn, std::vector<std::string>* sent) : loggedIn(loggedIn), sent(sent) {}
    bool HasPlayer() const override { return *loggedIn; }
    void SendTraceLog(const TraceLogReport& r) override { sent->push_back("log " + r.EventName); }
    void SendTraceUserSet(const TraceUserSetReport& r) override
    {
        // Only the first property's value is recorded, so {"Version": "1.0"} becomes "user 1.0". A
        // set without string properties leaves "user " and nothing after it.
        sent->push_back("user " + (r.Props.StringProps.empty() ? std::string() : r.Props.StringProps.begin()->second));
    }
};

class TraceManagerTest : public BridgeTest {
protected:
    // The base SetUp has to run first because it makes the game that owns the trace manager.
    void SetUp() override
    {
        BridgeTest::SetUp();
        trace = game->traceManager.get();
        trace->SetSender(std::make_unique<RecordingSender>(&loggedIn, &sent));
    }
    bool loggedIn = false;
    std::vector<std::string> sent;
    // Borrowed from the game, so it dangles once the game's traceManager is reset.
    TraceManager* trace = nullptr;
};

TEST_F(TraceManagerTest, ReportsBeforeLoginGoOutInOrderAheadOfTheFirstAfter)
{
    trace->ReportLog("one", {});
    trace->ReportUserSet({{"Version", std::string("1.0")}});
    trace->ReportLog("two", {});
    trace->ReportLog("three", {});
    EXPECT_TRUE(sent.empty());
    // Three and not four: the user set waits in cachedUserSet.
    EXPECT_EQ(trace->caches.size(), 3u);

    loggedIn = true;
    trace->ReportLog("four", {});
    trace->ReportUserSet({{"Channel", std::string("taptap")}});
    // The held user set was asked for second but follows all three held logs. The report that set
    // off the sending comes after everything held.
    EXPECT_EQ(sent, (std::vector<std::string>{"log one", "log two", "log three", "user 1.0", "log four", "user taptap"}));
    EXPECT_TRUE(trace->caches.empty());
    EXPECT_TRUE(trace->cachedUserSet.empty());
}

// With the player known but no transport under it, a send throws: the report waits in its
// queue, in order, and nothing reaches the caller (a panel being opened, for one).
TEST_F(TraceManagerTest, ReportsWithoutTransportStayQueuedAndGoOutAfterTheNextLogin)
{
    struct Sender : RecordingSender {
        bool* down;
        Sender(bool* loggedIn, std::vector<std::string>* sent, bool* down) : RecordingSender(loggedIn, sent), down(down) {}
        void SendTraceLog(const TraceLogReport& r) override
        {
            // Throwing before the base class records anything keeps sent a list of reports that
            // really went out.
            if (*down) {
                throw std::runtime_error("no transport");
            }
            RecordingSender::SendTraceLog(r);
        }
        void SendTraceUserSet(const TraceUserSetReport& r) override
        {
            if (*down) {
                throw std::runtime_error("no transport");
            }
            RecordingSender::SendTraceUserSet(r);
        }
    };
    bool down = true;
    loggedIn = true;
    trace->SetSender(std::make_unique<Sender>(&loggedIn, &sent, &down));
    EXPECT_NO_THROW(trace->ReportLog("PanelOpen", {{"panelName", std::string("IUIMain")}}));
    EXPECT_NO_THROW(trace->ReportUserSet({{"Version", std::string("1.0")}}));
    EXPECT_NO_THROW(trace->ReportLog("two", {}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(trace->caches.size(), 2u);
    EXPECT_EQ(trace->cachedUserSet.size(), 1u);
    // A failed attempt returns false and keeps the reports; the later call still finds them all
    // and in order.
    EXPECT_FALSE(trace->RefreshCache());

    down = false;  // logged in again on a new transport
    // RefreshCache sends what is held by itself, with no new report needed to set it off.
    EXPECT_TRUE(trace->RefreshCache());
    EXPECT_EQ(sent, (std::vector<std::string>{"log PanelOpen", "log two", "user 1.0"}));
    EXPECT_TRUE(trace->caches.empty());
}

TEST_F(TraceManagerTest, OnlyStringsInt32AndFloat32Survive)
{
    enum class Gear { P };
    // Nine properties go in and four come out. The types are matched and not converted: the double
    // 1.5 is not narrowed to float, the int64 3 is dropped although it would fit, and the bool,
    // the enum and the empty value go too. A string literal counts as a string.
    TraceManager::Properties in = {
        {"a", std::string("x")}, {"b", int32_t{2}},    {"c", 1.5f},     {"d", true},
        {"e", 1.5},              {"f", int64_t{3}},    {"g", Gear::P},  {"h", std::any()},
        {"i", "literal"},
    };
    TraceProps out = TraceManager::SortProperties(in);
    EXPECT_EQ(out.StringProps, (std::map<std::string, std::string>{{"a", "x"}, {"i", "literal"}}));
    EXPECT_EQ(out.IntProps, (std::map<std::string, int32_t>{{"b", 2}}));
    EXPECT_EQ(out.FloatProps, (std::map<std::string, float>{{"c", 1.5f}}));
}

TEST_F(TraceManagerTest, HostTraceLogCallsAreReportedFromTheMainThread)
{
    loggedIn = true;
    std::vector<TraceLogReport> reports;
    // Keeps whole reports, since RecordingSender reduces each to a line of text and would lose the
    // typed properties checked below.
    struct Capture : ITraceReportSender {
        std::vector<TraceLogReport>* out;
        explicit Capture(std::vector<TraceLogReport>* out) : out(out) {}
        bool HasPlayer() const override { return true; }
        void SendTraceLog(const TraceLogReport& r) override { out->push_back(r); }
        void SendTraceUserSet(const TraceUserSetReport&) override {}
    };
    trace->SetSender(std::make_unique<Capture>(&reports));
    BrasselSDK::Api::getClient();

    // 4294967296 is 2^32, beyond int32, so "big" is dropped, while -2147483648 is exactly
    // INT32_MIN and stays. 1e2 is written with an exponent, so JSON parsing makes it a float,
    // 100.0, although its value is whole. The bool, the array and the object are dropped.
    host->HostCall("TraceLog", R"({"eventName":"native","properties":
        {"n":3,"f":0.25,"s":"t","b":false,"big":4294967296,"neg":-2147483648,"e":1e2,"arr":[1],"o":{}}})");
    host->WaitIdle();
    EXPECT_TRUE(reports.empty());  // only queued on the host's thread
    game->asyncScheduler->Update();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].EventName, "native");
    EXPECT_EQ(reports[0].Props.IntProps, (std::map<std::string, int32_t>{{"n", 3}, {"neg", INT32_MIN}}));
    EXPECT_EQ(reports[0].Props.FloatProps, (std::map<std::string, float>{{"e", 100.0f}, {"f", 0.25f}}));
    EXPECT_EQ(reports[0].Props.StringProps, (std::map<std::string, std::string>{{"s", "t"}}));
}

TEST_F(TraceManagerTest, AHostTraceLogWithoutItsMembersSendsNothing)
{
    loggedIn = true;
    BrasselSDK::Api::getClient();
    // In turn the name is missing, the properties are missing, and the properties are an array
    // instead of an object. The error comes out of Update on the main thread, so whoever drains
    // the queue meets it.
    for (const char* data : {R"({"properties":{}})", R"({"eventName":"x"})", R"({"eventName":"x","properties":[1]})"}) {
        host->HostCall("TraceLog", data);
        host->WaitIdle();
        EXPECT_ANY_THROW(game->asyncScheduler->Update()) << data;
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(TraceManagerTest, OneTraceManagerOwnsTheHostCallAtATime)
{
    EXPECT_THROW(TraceManager second(game.get()), std::logic_error);
    // Destroying the first manager gives up its claim on the host call, so the next one can be
    // made. The fixture's trace pointer must not be used after this.
    game->traceManager.reset();
    EXPECT_NO_THROW(TraceManager again(game.get()));
}

TEST_F(TraceManagerTest, TheRootsTraceEventsAndDeferredReportReachTheirServices)
{
    loggedIn = true;
    game->ReportTrace("SetOperation", {{"operation", std::string("Right")}});
    EXPECT_EQ(sent, std::vector<std::string>{"log SetOperation"});

    BrasselSDK::Api::ReportLog("held", nullptr);
    // The held report must survive 600 steps and leave on the next, which pins the limit from both
    // sides. The count starts with the fresh root, so an extra Update before this loop would shift
    // it.
    for (int step = 0; step < 600; ++step) {
        game->Update();
    }
    EXPECT_TRUE(BrasselSDK::Api::IsCachingLog());
    game->Update();  // the 601st step
    EXPECT_FALSE(BrasselSDK::Api::IsCachingLog());
    EXPECT_EQ(host->Calls().back(), "reportLog(held, {})");
}

}  // namespace
