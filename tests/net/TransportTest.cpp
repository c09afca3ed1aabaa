// The session transport and the socket client on a scripted platform socket with the
// test driver's manual clock: handshakes, numbering and the cache, heartbeats and the
// time-out, the retry schedule, pause and resume, and protocol faults.
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "net/ITransportHost.h"
#include "net/NetworkException.h"
#include "net/Transport.h"
#include "net/WebSocketClient.h"
#include "tests/net/ScriptedWebSocket.h"

namespace {

using namespace Orvan;

// Stands in for the transport's owner: it supplies the cookie and runs the transport's tasks as
// its own coroutines, so they advance when the test driver steps the world.
class TestHost : public engine::Component, public ITransportHost {
public:
    engine::Coroutine Spawn(engine::Task task) override { return StartCoroutine(std::move(task)); }
    const std::string& Cookie() const override { return cookie; }
    std::string cookie = "carspot_session=t1";
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every byte of the id is the same character, so two ids made from different characters never
// compare equal.
SessionId MakeId(char fill)
{
    SessionId id;
    id.fill(static_cast<uint8_t>(fill));
    return id;
}

// The server's answer to a handshake. Its sequence number is 0, and in the answer to a restore the
// ack says how many client payloads the server has seen.
std::vector<uint8_t> HandshakeFrame(HandshakeAction action, const SessionId& id, uint32_t ack = 0)
{
    return TransportPackage::Build(TransportAction::Handshake, ack, 0, HandshakePackage::Encode(action, id));
}

std::vector<uint8_t> ResponseFrame(uint32_t ack, uint32_t seq, uint32_t reqId, int32_t code, const std::string& body)
{
    return TransportPackage::Build(TransportAction::Response, ack, seq, ResponsePackage::Encode(reqId, code, Bytes(body)));
}

std::vector<uint8_t> HeartbeatFrame(uint32_t ack, uint32_t seq, uint64_t timestamp)
{
    return TransportPackage::Build(TransportAction::Heartbeat, ack, seq, HeartbeatPackage::Encode(timestamp));
}

struct SentFrame {
    uint8_t action;
    uint32_t ack;
    uint32_t seq;
    std::vector<uint8_t> payload;
};

// The payload is copied into a vector of its own, so the result does not depend on the frame bytes
// it was read from.
SentFrame Parse(const std::vector<uint8_t>& bytes)
{
    const auto frame = TransportPackage::Parse(bytes);
    return {frame.Action, frame.Ack, frame.Seq, {frame.Payload.begin(), frame.Payload.end()}};
}

// Keeps the order of sending, which lets the tests check the order of numbered frames by index.
std::vector<SentFrame> FramesOf(const ScriptedPeer& peer, TransportAction action)
{
    std::vector<SentFrame> out;
    for (const auto& bytes : peer.sent) {
        auto frame = Parse(bytes);
        if (frame.action == static_cast<uint8_t>(action)) {
            out.push_back(std::move(frame));
        }
    }
    return out;
}

// Holds one transport on a scripted socket and a manual clock. Nothing moves between steps of the
// driver, so a test delivers frames first and then steps to let the transport see them.
class TransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests that run several cases call SetUp again for a new host and transport. The driver
        // and the sockets carry over, so the clock runs on and those tests reset the peer list
        // themselves.
        host = engine::GameObject::Create("Orvan")->AddComponent<TestHost>();
        transport = std::make_shared<Transport>(*host, "ws://scripted/ws");
        transport->OnError.Add([this] { ++errors; });
    }

    // The spawned task runs at once up to its first wait, so the first peer already exists when
    // this returns.
    void StartConnect() { connecting = host->Spawn(transport->Connect()); }

    // Connects a new session with this id; afterwards the peer has sent the handshake.
    void OpenSession(const SessionId& id = MakeId('s'))
    {
        StartConnect();
        ASSERT_FALSE(sockets.peers.empty());
        // The answer may be queued before the client reads, because the peer keeps it until a
        // receive is open. A failed ASSERT in this helper leaves just the helper, not the test
        // that called it.
        sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Success, id));
        driver.Step();
        ASSERT_TRUE(transport->Connected());
    }

    // Steps frames until the condition holds or the seconds run out.
    bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f)
    {
        // Converts seconds to steps at 60 frames per second, so the default 30 s allow 1800 steps.
        return driver.StepUntil(done, static_cast<int>(seconds * 60.0f));
    }

    // The sockets are declared before the driver, so the scripted factory is installed before the
    // world exists and is removed after the world is gone.
    ScriptedSockets sockets;
    engine::TestDriver driver;
    TestHost* host = nullptr;
    std::shared_ptr<Transport> transport;
    engine::Coroutine connecting;
    int errors = 0;
};

TEST_F(TransportTest, FreshHandshakeIsFortySixBytesWithTheCookie)
{
    StartConnect();
    ASSERT_EQ(sockets.peers.size(), 1u);
    driver.Step();
    const auto& peer = sockets.Last();
    EXPECT_EQ(peer.url, "ws://scripted/ws");
    EXPECT_EQ(peer.headers.at("Cookie"), "carspot_session=t1");
    ASSERT_EQ(peer.sent.size(), 1u);
    std::vector<uint8_t> expected = {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    // The ten bytes spelled out are padded with 36 zeros, so the comparison covers the length of
    // the frame as well as its content.
    expected.resize(46, 0);
    EXPECT_EQ(peer.sent[0], expected);
    EXPECT_TRUE(connecting.IsRunning());  // waits for the answer
}

TEST_F(TransportTest, RequestsBeforeTheHandshakeGoOutWhenTheSessionOpens)
{
    StartConnect();
    std::vector<std::pair<int32_t, std::string>> answers;
    transport->Request("A#1@S#1.First", Bytes("x"), [&](int32_t code, const std::vector<uint8_t>& body) {
        answers.emplace_back(code, std::string(body.begin(), body.end()));
    });
    // The request was made before the session opened, so it must wait in the cache while the
    // handshake goes out by itself.
    driver.Step();
    EXPECT_EQ(sockets.Last().sent.size(), 1u);  // the handshake alone

    sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Success, MakeId('q')));
    driver.Step();
    EXPECT_TRUE(transport->Connected());
    EXPECT_FALSE(connecting.IsRunning());
    EXPECT_EQ(transport->CurrentSessionId(), MakeId('q'));
    const auto requests = FramesOf(sockets.Last(), TransportAction::Request);
    ASSERT_EQ(requests.size(), 1u);
    // Two counters are at work here: payload numbers start at 1, while request ids start at 0.
    EXPECT_EQ(requests[0].seq, 1u);
    EXPECT_EQ(requests[0].ack, 0u);
    const auto request = RequestPackage::Parse(requests[0].payload);
    EXPECT_EQ(request.ReqId, 0u);
    EXPECT_EQ(request.Route, "A#1@S#1.First");
    // The first heartbeat goes out in the step its task starts.
    EXPECT_EQ(FramesOf(sockets.Last(), TransportAction::Heartbeat).size(), 1u);

    // One answer settles the request; a repeated one finds nothing.
    sockets.Last().Deliver(ResponseFrame(1, 1, 0, 0, "ok"));
    sockets.Last().Deliver(ResponseFrame(1, 2, 0, 0, "again"));
    driver.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(0, std::string("ok")));
    // The ack of 1 in the answer trims the cached request. The repeated answer calls nobody back,
    // but its number is still taken, which moves the last server sequence from 1 to 2.
    EXPECT_EQ(transport->PendingCount(), 0u);
    EXPECT_EQ(transport->CachedCount(), 0u);
    EXPECT_EQ(transport->LastServerSeq(), 2u);
}

TEST_F(TransportTest, RestoreCarriesAckAndSeqThenTrimsAndResends)
{
    OpenSession(MakeId('r'));
    for (int i = 0; i < 7; ++i) {
        transport->Report("A#1@S#1.R" + std::to_string(i), Bytes("b"));
    }
    // The server has seen four of the seven, and numbered twelve frames of its own.
    sockets.Last().Deliver(HeartbeatFrame(4, 12, 1700000000000));
    driver.Step();
    EXPECT_EQ(transport->LastClientSeq(), 7u);
    // Reports 1 to 7 were cached; the ack of 4 removes 1 to 4 and leaves 5, 6 and 7.
    EXPECT_EQ(transport->CachedCount(), 3u);
    EXPECT_EQ(transport->LastServerSeq(), 12u);

    sockets.Last().CloseFromServer();
    driver.Step();
    // The reconnect is not immediate: one step after the close there is still a single peer, since
    // the retry delay has to pass first.
    EXPECT_EQ(sockets.peers.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == 2; }));
    driver.Step();
    auto& second = sockets.Last();
    ASSERT_EQ(second.sent.size(), 1u);
    const auto handshake = Parse(second.sent[0]);
    EXPECT_EQ(handshake.action, static_cast<uint8_t>(TransportAction::Handshake));
    EXPECT_EQ(handshake.ack, 12u);
    // The restore carries the last acknowledged payload number, 4, and not the last one sent, 7.
    // The ack beside it is the server's last number, 12.
    EXPECT_EQ(handshake.seq, 4u);
    const auto restore = HandshakePackage::Parse(handshake.payload);
    EXPECT_EQ(restore.Action, HandshakeAction::RestoreSession);
    EXPECT_EQ(restore.Id, MakeId('r'));

    second.Deliver(HandshakeFrame(HandshakeAction::Success, MakeId('r'), 5));
    driver.Step();
    // The server acknowledges 5 in its answer to the restore, so 5 is trimmed too and 6 and 7 are
    // sent again under their old numbers. Report R5 has number 6 because the loop counts from 0
    // and the numbers from 1.
    EXPECT_EQ(transport->CachedCount(), 2u);
    const auto resent = FramesOf(second, TransportAction::Report);
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[0].seq, 6u);
    EXPECT_EQ(resent[1].seq, 7u);
    EXPECT_EQ(resent[0].ack, 12u);
    EXPECT_EQ(ReportPackage::Parse(resent[0].payload).Route, "A#1@S#1.R5");
    EXPECT_EQ(errors, 0);
}

TEST_F(TransportTest, AcknowledgementsTrimTheCacheFromTheFront)
{
    OpenSession();
    for (int i = 0; i < 4; ++i) {
        transport->Report("A#1@S#1.R", Bytes("b"));
    }
    struct Case {
        uint32_t ack;
        size_t cachedAfter;
    };
    // Four cached (seq 1..4): an ack at or below what was already trimmed removes nothing.
    const Case cases[] = {{0, 4}, {2, 2}, {1, 2}, {2, 2}, {4, 0}};
    // The acks 0, 2, 1, 2, 4 leave 4, 2, 2, 2 and 0 payloads cached. The stale 1 after a 2 must be
    // ignored without breaking the connection, unlike an ack beyond what was sent.
    uint32_t seq = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ack);
        sockets.Last().Deliver(HeartbeatFrame(c.ack, seq, 1700000000000));
        driver.Step();
        EXPECT_EQ(transport->CachedCount(), c.cachedAfter);
    }
    EXPECT_TRUE(transport->Connected());
}

TEST_F(TransportTest, ProtocolFaultsBreakTheConnectionAndTheRetryRestores)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
    };
    const Case cases[] = {
        {"acknowledges a payload never sent", HeartbeatFrame(9, 1, 1700000000000)},
        {"a request from the server", TransportPackage::Build(TransportAction::Request, 0, 1, {})},
        {"an unknown action", TransportPackage::Build(static_cast<TransportAction>(42), 0, 1, {})},
        {"a second handshake", HandshakeFrame(HandshakeAction::Success, MakeId('z'))},
    };
    OpenSession(MakeId('p'));
    // All the cases run on one transport and one session, each on the connection that the case
    // before it restored. Four faults are more than the two retries allowed, so the test passes
    // only if each restored session resets the count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The broken peer is looked up by its index, because Last() refers to the new one once the
        // retry has made it.
        const size_t before = sockets.peers.size();
        sockets.Last().Deliver(c.frame);
        driver.Step();
        EXPECT_TRUE(sockets.peers[before - 1]->closedByClient);
        ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == before + 1; }));
        driver.Step();
        const auto handshake = HandshakePackage::Parse(Parse(sockets.Last().sent.at(0)).payload);
        EXPECT_EQ(handshake.Action, HandshakeAction::RestoreSession);
        // A successful handshake alone does not reset the retry count; that takes a further frame,
        // which is why a heartbeat follows.
        sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Success, MakeId('p')));
        // The restored session answers: it works again, and the retries start over.
        sockets.Last().Deliver(HeartbeatFrame(0, 1, 1700000000000));
        driver.Step();
        EXPECT_TRUE(transport->Connected());
        EXPECT_EQ(transport->RetryCount(), 0);
    }
    EXPECT_EQ(errors, 0);
}

// Checks that a successful handshake does not buy new retries: a server that accepts each session
// and breaks it straight away must still bring the transport to give up.
TEST_F(TransportTest, SessionsThatBreakBeforeAnyAnswerCountTowardTheRetryLimit)
{
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> fault;  // sent right after each handshake
        const char* logged;
    };
    const Case cases[] = {
        {"acknowledges more than was sent", [] { return HeartbeatFrame(50, 1, 1700000000000); },
         "frame acknowledges 50 payloads, only 1 were sent"},
        {"an unexpected action", [] { return TransportPackage::Build(TransportAction::Report, 0, 1, {}); },
         "unexpected frame action 5"},
        {"a restore acknowledging more than was sent",
         [] { return HandshakeFrame(HandshakeAction::Success, MakeId('v'), 7); }, "restore acknowledges 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The peer list outlives a case, and the checks below count its entries, so each case has
        // to start from an empty list.
        sockets.peers.clear();
        errors = 0;
        engine::ScopedLogCapture log;
        OpenSession(MakeId('v'));
        // This one report is what the first expected log line counts as sent: an ack of 50 against
        // 1 payload.
        transport->Report("A#1@S#1.R", Bytes("b"));
        // The first session is broken by the fault alone, every restore likewise.
        for (int attempt = 0; attempt < 3 && errors == 0; ++attempt) {
            if (attempt > 0) {
                ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == static_cast<size_t>(attempt + 1); }, 5.0f));
                driver.Step();
                // In the restore case the faulty frame is itself the handshake answer, so it
                // replaces the success frame. On the first attempt the same frame reaches an open
                // session and breaks it as a second handshake. The choice goes by the start of the
                // case name, so renaming the case changes its path.
                if (std::string(c.name).starts_with("a restore")) {
                    sockets.Last().Deliver(c.fault());
                    driver.Step();
                    continue;
                }
                sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Success, MakeId('v')));
            }
            sockets.Last().Deliver(c.fault());
            driver.Step();
        }
        // Three further seconds are well beyond both retry delays, so an extra socket or a second
        // error would show up. The count of three sockets is the first connection plus two
        // retries.
        driver.StepSeconds(3.0f);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(transport->GaveUp());
        EXPECT_EQ(sockets.peers.size(), 3u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("giving up"));
    }
}

TEST_F(TransportTest, AHandshakeUnansweredOrAnsweredShortTimesOutAndRetries)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> answer;  // empty: none
    };
    // An answer of three bytes has to end like no answer at all: it opens no session, and the
    // connection waits for the time-out.
    const Case cases[] = {{"never answered", {}}, {"answered with fewer bytes than its header", {0x01, 0x00, 0x00}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        sockets.peers.clear();
        errors = 0;
        engine::ScopedLogCapture log;
        StartConnect();
        if (!c.answer.empty()) {
            sockets.Last().Deliver(c.answer);
        }
        // The two waits bracket the limit of 10.001 s: the socket must still be open after 9.5 s
        // and closed at most 1 s later.
        driver.StepSeconds(9.5f);
        EXPECT_FALSE(sockets.Last().closedByClient);
        ASSERT_TRUE(StepUntil([&] { return sockets.Last().closedByClient; }, 1.0f));
        EXPECT_TRUE(log.Contains("no session handshake answer within 10.001 s"));
        // The first retry comes about 0.1 s after the failure, well inside this second.
        ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == 2; }, 1.0f));
        driver.Step();
        sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Success, MakeId('w')));
        driver.Step();
        EXPECT_TRUE(transport->Connected());
        EXPECT_FALSE(connecting.IsRunning());
        EXPECT_EQ(errors, 0);
    }
}

TEST_F(TransportTest, ServerTimestampsFarFromTheClockAreIgnored)
{
    OpenSession();
    const int64_t local = driver.Clock().UtcMilliseconds();
    // The factor is a year of 365.25 days in milliseconds. A server clock may differ from the
    // local one by up to a hundred of these years.
    const int64_t century = 100LL * 31557600000LL;
    struct Case {
        uint64_t stamp;
        std::optional<int64_t> offset;  // none: ignored, the last offset stays
    };
    const Case cases[] = {
        {static_cast<uint64_t>(local + 5000), 5000},
        {UINT64_MAX, std::nullopt},
        {static_cast<uint64_t>(INT64_MAX), std::nullopt},
        {static_cast<uint64_t>(INT64_MAX) + 1, std::nullopt},
        {static_cast<uint64_t>(local + century + 1000), std::nullopt},
        {0, -local},  // a server clock at 1970 is wrong, but a clock
    };
    // Follows the offset the transport should hold. It becomes 5000 with the first stamp, stays
    // 5000 through the four ignored ones, and ends at minus the local time.
    int64_t expected = 0;
    uint32_t seq = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        sockets.Last().Deliver(HeartbeatFrame(0, ++seq, c.stamp));
        // A step of zero seconds keeps the clock where it was read, so the offsets can be compared
        // exactly.
        driver.Step(0.0f, false);
        if (c.offset) {
            expected = *c.offset;
        }
        // An ignored stamp must leave the connection up as well: a strange clock is no protocol
        // fault.
        EXPECT_EQ(transport->ServerTimeDiffMs(), expected);
        EXPECT_TRUE(transport->Connected());
    }
    // The offset is the first argument minus the second. A value too large for a signed 64-bit
    // time gives none on either side, while a difference of exactly one century is still accepted.
    EXPECT_EQ(Transport::ClockOffset(UINT64_MAX, 0), std::nullopt);
    EXPECT_EQ(Transport::ClockOffset(0, UINT64_MAX), std::nullopt);
    EXPECT_EQ(Transport::ClockOffset(static_cast<uint64_t>(century), 0), century);
}

TEST_F(TransportTest, HeartbeatsEveryFiveSecondsAndTimeOutAfterTen)
{
    OpenSession();
    const int64_t start = driver.Clock().UtcMilliseconds();
    // This stays the first peer even after the retry adds another, since the list holds pointers
    // and the peer itself does not move.
    auto& peer = sockets.Last();
    // The server's clock runs 5 s ahead; its heartbeat gives the offset.
    peer.Deliver(HeartbeatFrame(0, 0, static_cast<uint64_t>(start + 5000)));
    driver.Step();
    // The tolerance covers the frame of about 17 ms that passes between stamping the heartbeat and
    // reading it.
    EXPECT_NEAR(static_cast<double>(transport->ServerTimeMS() - driver.Clock().UtcMilliseconds()), 5000.0, 20.0);

    // From here the server stays silent.
    int64_t closedAt = 0;
    // Notes the clock in the first step that finds the socket closed, which dates the time-out to
    // within one frame.
    ASSERT_TRUE(StepUntil([&] {
        if (peer.closedByClient && closedAt == 0) {
            closedAt = driver.Clock().UtcMilliseconds();
        }
        return closedAt != 0;
    }));
    const auto beats = FramesOf(peer, TransportAction::Heartbeat);
    ASSERT_GE(beats.size(), 2u);
    const auto first = HeartbeatPackage::Parse(beats[0].payload).Timestamp;
    const auto second = HeartbeatPackage::Parse(beats[1].payload).Timestamp;
    // A heartbeat may be late but never early: the gap runs from the interval itself to less than
    // 1.1 s above it.
    EXPECT_GE(second - first, Transport::HeartbeatIntervalMs);
    EXPECT_LT(second - first, Transport::HeartbeatIntervalMs + 1100);
    // The last heartbeat arrived about 17 ms after the task started.
    EXPECT_GE(closedAt - start, static_cast<int64_t>(Transport::HeartbeatTimeoutMs));
    EXPECT_LT(closedAt - start, static_cast<int64_t>(Transport::HeartbeatTimeoutMs) + 1100);
    // The drop is retried.
    ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == 2; }));
}

TEST_F(TransportTest, TwoRetriesThenOneErrorAndPendingRequestsReject)
{
    // The factory copies this flag into each peer as it is made, so it must be set before the
    // connect starts.
    sockets.refuse = true;
    std::vector<int32_t> codes;
    int lost = 0;
    // The request is made while there is no connection. Its last callback is for a request that is
    // lost because the transport gives up.
    transport->Request(
        "A#1@S#1.Wait", {}, [&](int32_t code, const std::vector<uint8_t>&) { codes.push_back(code); }, [&] { ++lost; });
    StartConnect();
    // The first attempt fails at once: the task that waits on the first connection goes on.
    EXPECT_FALSE(connecting.IsRunning());
    ASSERT_EQ(sockets.peers.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return errors > 0; }, 5.0f));
    ASSERT_EQ(sockets.peers.size(), 3u);
    // The retry delays are 0.1 s and then 0.6 s. Sockets are created on a step of the driver, so
    // the tolerance of 0.02 s is just over one frame of a sixtieth of a second.
    EXPECT_NEAR(sockets.peers[1]->createdAt - sockets.peers[0]->createdAt, 0.1, 0.02);
    EXPECT_NEAR(sockets.peers[2]->createdAt - sockets.peers[1]->createdAt, 0.6, 0.02);
    EXPECT_TRUE(transport->GaveUp());
    // Its own callback, not a code the server could have sent.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(lost, 1);
    // After giving up there must be no fourth socket and no second error, however long the world
    // runs on.
    driver.StepSeconds(3.0f);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sockets.peers.size(), 3u);
}

TEST_F(TransportTest, WaitOnTheFirstConnectionEndsWhenTheTransportGivesUp)
{
    // Every socket opens, but the server refuses every handshake.
    StartConnect();
    // Each refused handshake uses up one attempt: the first connection and then the two retries,
    // for which up to 5 s are allowed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == static_cast<size_t>(attempt + 1); }, 5.0f));
        driver.Step();
        sockets.Last().Deliver(HandshakeFrame(HandshakeAction::Faild, SessionId{}));
        driver.Step();
    }
    EXPECT_EQ(errors, 1);
    // The task waiting on the first connection must end although no session ever opened; otherwise
    // its caller would wait for good.
    EXPECT_FALSE(connecting.IsRunning());
}

TEST_F(TransportTest, PauseClosesWithoutRetryAndResumeRestores)
{
    OpenSession(MakeId('u'));
    transport->OnPause();
    EXPECT_TRUE(sockets.Last().closedByClient);
    // 1000 is the WebSocket status for a normal closure.
    EXPECT_EQ(sockets.Last().closeStatus, 1000);
    // The first retry would come after about 0.1 s, so three quiet seconds show that a pause
    // schedules none.
    driver.StepSeconds(3.0f);
    EXPECT_EQ(sockets.peers.size(), 1u);
    transport->OnResume();
    driver.Step();
    // Resuming connects within a single step, without a retry delay, and asks for the old session
    // rather than a new one.
    ASSERT_EQ(sockets.peers.size(), 2u);
    const auto handshake = HandshakePackage::Parse(Parse(sockets.Last().sent.at(0)).payload);
    EXPECT_EQ(handshake.Action, HandshakeAction::RestoreSession);
    EXPECT_EQ(handshake.Id, MakeId('u'));
}

TEST_F(TransportTest, RouteLengthIsOneByte)
{
    OpenSession();
    const std::string route(200, 'r');
    transport->Request(route, Bytes("body"), [](int32_t, const std::vector<uint8_t>&) {});
    driver.Step();
    const auto requests = FramesOf(sockets.Last(), TransportAction::Request);
    ASSERT_EQ(requests.size(), 1u);
    // The payload is a request id of 4 bytes, a length byte, the route of 200 bytes and the body
    // of 4 bytes, 209 in all.
    EXPECT_EQ(requests[0].payload.size(), 4u + 1u + 200u + 4u);

    // 256 is the first length that does not fit into one byte, whose largest value is 255.
    const std::string tooLong(256, 'r');
    EXPECT_THROW(transport->Request(tooLong, {}, [](int32_t, const std::vector<uint8_t>&) {}), std::length_error);
    EXPECT_THROW(transport->Report(tooLong, {}), std::length_error);
    // The length is checked before anything is numbered or stored, so the rejected calls leave no
    // gap in the sequence and no request that waits forever.
    EXPECT_EQ(transport->LastClientSeq(), 1u);
    EXPECT_EQ(transport->PendingCount(), 1u);
}

TEST_F(TransportTest, AnUnhandledMessageEndsReceivingAndTheTimeOutRecovers)
{
    struct Case {
        const char* name;
        bool throwingHandler;
    };
    const Case cases[] = {{"a frame too short for its header", false}, {"a notification handler that throws", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        sockets.peers.clear();
        std::vector<std::string> logged;
        // The sink writes into a vector local to this case, so it is taken out again before the
        // vector goes away.
        engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        uint64_t token = 0;
        // SetUp has just made a new transport, so the handler is added anew for the case that
        // needs it, before any frame can arrive.
        if (c.throwingHandler) {
            token = transport->OnNotify.Add([](const std::string&, const std::vector<uint8_t>&) {
                throw std::runtime_error("cannot decode");
            });
        }
        OpenSession(MakeId('t'));
        auto& peer = sockets.Last();
        if (c.throwingHandler) {
            peer.Deliver(TransportPackage::Build(TransportAction::Notify, 0, 1, NotifyPackage::Encode("X#1@S#1.$update$", {})));
        } else {
            peer.Deliver({0x03, 0x00});
        }
        driver.Step();
        // Unlike a protocol fault, this does not close the connection at once: only the reading
        // stops, and the socket stays open.
        EXPECT_FALSE(peer.closedByClient);
        // Nothing more is read on this connection, not even heartbeats.
        peer.Deliver(HeartbeatFrame(0, 1, 1700000000000));
        // The heartbeat just delivered goes unread, so the transport hears nothing and its
        // heartbeat time-out closes the socket. Twelve seconds leave room for that limit and a
        // late check.
        ASSERT_TRUE(StepUntil([&] { return peer.closedByClient; }, 12.0f));
        ASSERT_TRUE(StepUntil([&] { return sockets.peers.size() == 2; }));
        driver.Step();
        // The session itself survives, so the new connection restores it.
        EXPECT_EQ(HandshakePackage::Parse(Parse(sockets.Last().sent.at(0)).payload).Action,
                  HandshakeAction::RestoreSession);
        engine::SetLogSink(nullptr);
        EXPECT_FALSE(logged.empty());
        transport->OnNotify.Remove(token);
    }
}

TEST(WebSocketClientTest, DeliversWholeMessagesInOrderAndClosesOnce)
{
    // As in the fixture, the sockets come before the driver and so outlive the world.
    ScriptedSockets sockets;
    engine::TestDriver driver;
    auto* host = engine::GameObject::Create("Orvan")->AddComponent<TestHost>();
    auto client = std::make_shared<WebSocketClient>(*host);
    std::vector<std::vector<uint8_t>> messages;
    std::vector<int64_t> frames;
    int closes = 0;
    client->OnMessage.Add([&](const std::vector<uint8_t>& m) {
        messages.push_back(m);
        // The frame number is kept with each message to show which ones arrived in the same frame.
        frames.push_back(engine::World::Current()->GetTime().frameCount);
    });
    client->OnClose.Add([&](std::exception_ptr ex) {
        ++closes;
        EXPECT_EQ(ex, nullptr);
    });
    host->Spawn(client->Connect("ws://scripted/ws"));
    // The peer accepts within the connect call and the spawned task runs at once, so no step is
    // needed before the client is established.
    EXPECT_EQ(client->Status(), WebSocketStatus::Established);
    auto& peer = sockets.Last();

    std::vector<uint8_t> big(20000);
    for (size_t i = 0; i < big.size(); ++i) {
        // The values wrap at 256, so a byte lost where pieces are joined shifts the rest and fails
        // the comparison.
        big[i] = static_cast<uint8_t>(i);
    }
    peer.Deliver(big);
    peer.Deliver({1});
    peer.Deliver({2, 2});
    // One step has to bring all three messages, the long one included, and each must arrive whole
    // and in the order of delivery.
    driver.Step();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], big);
    EXPECT_EQ(messages[2], (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(frames[1], frames[2]);  // both were buffered: one frame

    // Sends go one at a time, in queue order.
    peer.holdSends = true;
    client->Send({1});
    client->Send({2});
    client->Send({3});
    // Each round lets the client start a send and then completes it. Six rounds are more than the
    // three messages need, and completing with nothing in flight does nothing.
    for (int i = 0; i < 6; ++i) {
        driver.Step();
        peer.CompleteSend();
    }
    EXPECT_EQ(peer.sent, (std::vector<std::vector<uint8_t>>{{1}, {2}, {3}}));
    // The peer would accept several open sends, so a maximum of 1 shows that the client itself
    // waits for one to complete before it starts the next.
    EXPECT_EQ(peer.maxSendsInFlight, 1);

    client->Disconnect();
    EXPECT_EQ(client->Status(), WebSocketStatus::Disconnected);
    // After the disconnect a send is dropped, a delivered message is not read and a second
    // disconnect does not report another close, so the counts stay at three sent, three received
    // and one close.
    client->Send({4});
    peer.Deliver({5});
    driver.StepFrames(3);
    client->Disconnect();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(peer.sent.size(), 3u);
}

TEST(WebSocketClientTest, FailedConnectClosesOnceWithoutAnException)
{
    ScriptedSockets sockets;
    // Set before the connect, because the peer takes the flag over when it is made.
    sockets.refuse = true;
    engine::TestDriver driver;
    auto* host = engine::GameObject::Create("Orvan")->AddComponent<TestHost>();
    auto client = std::make_shared<WebSocketClient>(*host);
    int closes = 0;
    client->OnClose.Add([&](std::exception_ptr ex) {
        ++closes;
        // A refused connect is reported like an ordinary close, with no exception; the handler
        // cannot tell the two apart by its argument.
        EXPECT_EQ(ex, nullptr);
    });
    auto connect = host->Spawn(client->Connect("ws://unreachable/ws"));
    // The refusal comes within the connect call, so the task has already ended when Spawn returns.
    EXPECT_FALSE(connect.IsRunning());
    // Further frames give a second close report the chance to show up.
    driver.StepFrames(3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(client->Status(), WebSocketStatus::Disconnected);
}

}  // namespace
