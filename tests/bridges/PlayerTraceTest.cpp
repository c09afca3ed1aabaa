// The trace manager's reports through the real player entity's report stubs, on a network
// manager that records what it is asked to send.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/TraceManager.h"
#include "data/entities/GDPlayer.h"
#include "net/INetworkManager.h"
#include "net/messages/ReportTraceLog.h"
#include "net/messages/ReportTraceUserSet.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

// The body is kept as marshalled bytes, so the test reads back what would be sent and not the
// message object.
struct SentReport {
    std::string route;
    std::vector<uint8_t> body;
};

// Keeps every report in order instead of sending it. The recorded route is the address from
// GetAddress followed by the report's own suffix, such as ".TraceLog".
class RecordingManager : public Orvan::INetworkManager {
public:
    const Orvan::IEntity* player = nullptr;
    std::vector<SentReport> reports;
    void SendRequest(const std::string&, const Orvan::IRequestMessage&, std::shared_ptr<Orvan::IResponseMessage>,
                     std::function<void()>, std::function<void(std::exception_ptr)>) override
    {
        FAIL() << "trace reports are one-way";
    }
    void Report(const std::string& route, const Orvan::IReportMessage& payload) override
    {
        reports.push_back({route, payload.Marshal()});
    }
    std::string GetAddress(const Orvan::IEntity& entity) const override
    {
        // Entities are compared by address, so a copy of the player would be refused, as is any
        // entity before LogIn has set the pointer.
        if (&entity != player) throw std::out_of_range("entity not registered");
        return "GDPlayer#p1@GameSpace#1";
    }
};

// M is not stored in the report, so the caller has to pick it to match the route.
template <typename M>
M Decode(const SentReport& r)
{
    M m;
    m.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
    return m;
}

class PlayerTraceTest : public BridgeTest {
protected:
    // Made after the root, whose own network manager would otherwise be the one sent through.
    std::unique_ptr<RecordingManager> recording;
    // Null until LogIn, which is how the trace manager sees that nobody is logged in.
    std::shared_ptr<GDPlayer> player;
    void LogIn()
    {
        player = std::make_shared<GDPlayer>();
        recording->player = player.get();
    }
    void SetUp() override
    {
        BridgeTest::SetUp();
        recording = std::make_unique<RecordingManager>();
        // The lambda reads the member each time it is called, so a later LogIn takes effect
        // without setting playerSource again. It captures the fixture, which outlives the game
        // because TearDown resets that first.
        game->playerSource = [this] { return player; };
    }
};

TEST_F(PlayerTraceTest, HeldReportsReachTheServerInOrderThroughThePlayer)
{
    auto& trace = *game->traceManager;
    trace.ReportLog("GameLaunchBegin", {{"version", std::string("1.2.0")}});
    trace.ReportUserSet({{"Channel", std::string("taptap")}});
    trace.ReportLog("PanelOpen", {{"panelName", std::string("IUILoading")}});
    trace.ReportLog("Shift", {{"dang", std::string("D")}, {"mapId", int32_t{7}}, {"t", 0.5f}, {"flag", true}});
    EXPECT_TRUE(recording->reports.empty());

    LogIn();
    // The first report after login sends the four held ones ahead of itself, 4 + 1 = 5. Held log
    // reports go before the held user set, so the user set asked for second arrives fourth.
    trace.ReportLog("GameLaunch", {});
    ASSERT_EQ(recording->reports.size(), 5u);
    const char* routes[] = {".TraceLog", ".TraceLog", ".TraceLog", ".TraceUserSet", ".TraceLog"};
    // The null entry marks the user set, whose body is a different message and must not be decoded
    // as a log.
    const char* names[] = {"GameLaunchBegin", "PanelOpen", "Shift", nullptr, "GameLaunch"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(recording->reports[i].route, std::string("GDPlayer#p1@GameSpace#1") + routes[i]);
        if (names[i]) {
            EXPECT_EQ(Decode<ReportTraceLog>(recording->reports[i]).EventName, names[i]);
        }
    }
    // Shift went in with four properties and comes back with three, one in each typed map; the
    // bool flag is dropped.
    auto shift = Decode<ReportTraceLog>(recording->reports[2]);
    // The maps are optional in the message and are dereferenced below, so a missing one has to
    // stop the test here.
    ASSERT_TRUE(shift.IntProps && shift.FloatProps && shift.StringProps);
    EXPECT_EQ(*shift.IntProps, (Orvan::OrderedMap<std::string, int32_t>{{"mapId", 7}}));
    EXPECT_EQ(*shift.FloatProps, (Orvan::OrderedMap<std::string, float>{{"t", 0.5f}}));
    EXPECT_EQ(*shift.StringProps, (Orvan::OrderedMap<std::string, std::string>{{"dang", "D"}}));
    auto user = Decode<ReportTraceUserSet>(recording->reports[3]);
    ASSERT_TRUE(user.StringProps);
    EXPECT_EQ(*user.StringProps, (Orvan::OrderedMap<std::string, std::string>{{"Channel", "taptap"}}));
}

}  // namespace
