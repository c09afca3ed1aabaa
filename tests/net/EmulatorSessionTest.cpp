// The emulator's session layer, spoken to frame by frame: the cookie, new and restored
// sessions, numbering and acknowledgements, resending after a restore, dropping what
// was already processed, heartbeats and the route table.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include "tests/net/RawSession.h"
#include "tools/emulator/GameServerEmulator.h"

namespace {

using Orvan::HandshakeAction;
using Orvan::TransportAction;
using Orvan::TransportPackage;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct Frame {
    uint8_t action;
    uint32_t ack;
    uint32_t seq;
    std::vector<uint8_t> payload;
};

Frame ParseFrame(const std::vector<uint8_t>& bytes)
{
    const auto frame = TransportPackage::Parse(bytes);
    return {frame.Action, frame.Ack, frame.Seq, {frame.Payload.begin(), frame.Payload.end()}};
}

std::vector<uint8_t> RequestPayload(uint32_t id, const std::string& route, const std::string& body = {})
{
    return Orvan::RequestPackage::Encode(id, route, Bytes(body));
}

// GET path over plain HTTP; returns the status and the Set-Cookie header.
std::pair<int, std::string> HttpGet(uint16_t port, const std::string& path)
{
    namespace beast = boost::beast;
    namespace http = beast::http;
    boost::asio::io_context io;
    beast::tcp_stream stream(io);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    http::request<http::empty_body> request(http::verb::get, path, 11);
    request.set(http::field::host, "127.0.0.1");
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return {static_cast<int>(response.result_int()), std::string(response[http::field::set_cookie])};
}

class EmulatorSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        emulator::EmulatorOptions options;
        options.clock = [] { return uint64_t{1800000000000}; };
        server_ = std::make_unique<emulator::GameServerEmulator>(options);
        server_->AnswerRoute("A#1@S#1.Echo", Bytes("pong"));
        server_->FailRoute("A#1@S#1.Fail", 7, "bad");
        server_->Routes([](emulator::RouteTable& routes) {
            routes.SetOperation("Update", [](emulator::RequestContext& context) {
                context.Notify(context.Address() + ".$update$", Bytes("delta"));
                return emulator::RouteReply::Ok(Bytes("done"));
            });
        });
        server_->Start();
        cookie_ = server_->IssueCookie();
    }

    std::unique_ptr<RawSession> Open() { return std::make_unique<RawSession>(server_->WebSocketUrl(), cookie_); }

    std::unique_ptr<emulator::GameServerEmulator> server_;
    std::string cookie_;
};

TEST_F(EmulatorSession, MetricsHandsOutTheCookieThatTheSocketNeeds)
{
    const auto [status, setCookie] = HttpGet(server_->Port(), "/server/metrics");
    EXPECT_EQ(status, 200);
    ASSERT_EQ(setCookie.rfind("carspot_session=", 0), 0u) << setCookie;
    EXPECT_TRUE(RawSession(server_->WebSocketUrl(), setCookie).Open());
    EXPECT_TRUE(RawSession(server_->WebSocketUrl(), "other=1; " + setCookie).Open());
    EXPECT_FALSE(RawSession(server_->WebSocketUrl(), "").Open());
    EXPECT_FALSE(RawSession(server_->WebSocketUrl(), "carspot_session=forged").Open());
    EXPECT_EQ(server_->Stats().cookieRejected, 2);
    EXPECT_EQ(HttpGet(server_->Port(), "/other").first, 404);
}

TEST_F(EmulatorSession, NewSessionNumbersResponsesAndNotifications)
{
    auto client = Open();
    ASSERT_TRUE(client->Open());
    TransportPackage answer;
    HandshakeAction action{};
    const auto id = client->Handshake(HandshakeAction::NewSession, {}, 0, 0, &answer, &action);
    EXPECT_EQ(action, HandshakeAction::Success);
    EXPECT_EQ(std::string(id.begin(), id.end()).size(), 36u);
    EXPECT_NE(id, Orvan::SessionId{});

    struct Step {
        std::string route;
        int32_t code;
        std::string body;
    };
    const Step steps[] = {{"A#1@S#1.Echo", 0, "pong"}, {"A#1@S#1.Fail", 7, "bad"}, {"A#1@S#1.Nothing", -3, "UNKNOWN_METHOD"}};
    uint32_t seq = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.route);
        ++seq;
        client->SendFrame(TransportAction::Request, seq - 1, seq, RequestPayload(seq * 10, step.route));
        auto message = client->Receive();
        ASSERT_TRUE(message);
        const auto frame = ParseFrame(*message);
        EXPECT_EQ(frame.action, static_cast<uint8_t>(TransportAction::Response));
        EXPECT_EQ(frame.ack, seq);
        EXPECT_EQ(frame.seq, seq);
        const auto response = Orvan::ResponsePackage::Parse(frame.payload);
        EXPECT_EQ(response.reqId, seq * 10);
        EXPECT_EQ(response.errorCode, step.code);
        EXPECT_EQ(std::string(response.payload.begin(), response.payload.end()), step.body);
    }

    // The state change a request causes comes before its answer.
    client->SendFrame(TransportAction::Request, 3, 4, RequestPayload(40, "P#1@S#1.Update"));
    auto first = ParseFrame(*client->Receive());
    auto second = ParseFrame(*client->Receive());
    EXPECT_EQ(first.action, static_cast<uint8_t>(TransportAction::Notify));
    EXPECT_EQ(first.seq, 4u);
    const auto notify = Orvan::NotifyPackage::Parse(first.payload);
    EXPECT_EQ(notify.route, "P#1@S#1.$update$");
    EXPECT_EQ(second.action, static_cast<uint8_t>(TransportAction::Response));
    EXPECT_EQ(second.seq, 5u);

    // A heartbeat is answered with the server's clock, the numbers unchanged.
    client->SendFrame(TransportAction::Heartbeat, 5, 4, Orvan::HeartbeatPackage::Encode(1));
    auto beat = ParseFrame(*client->Receive());
    EXPECT_EQ(beat.action, static_cast<uint8_t>(TransportAction::Heartbeat));
    EXPECT_EQ(beat.seq, 5u);
    EXPECT_EQ(beat.ack, 4u);
    EXPECT_EQ(Orvan::HeartbeatPackage::Parse(beat.payload).Timestamp, 1800000000000u);
}

TEST_F(EmulatorSession, RestoreResendsWhatTheClientMissedAndDropsWhatWasProcessed)
{
    auto client = Open();
    const auto id = client->Handshake(HandshakeAction::NewSession, {}, 0, 0);
    // The request is processed, but the connection drops before its answer goes out.
    server_->Faults([](emulator::EmulatorFaults& faults) { faults.closeAfterReceived = 1; });
    client->SendFrame(TransportAction::Request, 0, 1, RequestPayload(0, "A#1@S#1.Echo"));
    EXPECT_FALSE(client->Receive());

    auto again = Open();
    TransportPackage answer;
    HandshakeAction action{};
    again->Handshake(HandshakeAction::RestoreSession, id, 0, 0, &answer, &action);
    EXPECT_EQ(action, HandshakeAction::Success);
    EXPECT_EQ(answer.Ack, 1u);  // it had processed the request
    auto resent = ParseFrame(*again->Receive());
    EXPECT_EQ(resent.action, static_cast<uint8_t>(TransportAction::Response));
    EXPECT_EQ(resent.seq, 1u);
    // The client resends its cache before it saw that ack: dropped, not answered twice.
    again->SendFrame(TransportAction::Request, 1, 1, RequestPayload(0, "A#1@S#1.Echo"));
    EXPECT_TRUE(again->Silent(std::chrono::milliseconds(200)));
    EXPECT_EQ(server_->Stats().duplicatesDropped, 1);
    EXPECT_EQ(server_->Stats().requests, 1);

    // Acknowledged frames are not resent by the next restore.
    auto third = Open();
    third->Handshake(HandshakeAction::RestoreSession, id, 1, 1, &answer, &action);
    EXPECT_EQ(action, HandshakeAction::Success);
    EXPECT_TRUE(third->Silent(std::chrono::milliseconds(200)));
}

TEST_F(EmulatorSession, FaultSwitchesAndProtocolFaults)
{
    {
        server_->Faults([](emulator::EmulatorFaults& faults) { faults.refuseHandshakes = true; });
        auto client = Open();
        HandshakeAction action{};
        client->Handshake(HandshakeAction::NewSession, {}, 0, 0, nullptr, &action);
        EXPECT_EQ(action, HandshakeAction::Faild);
        server_->Faults([](emulator::EmulatorFaults& faults) { faults.refuseHandshakes = false; });
    }
    {
        auto client = Open();
        HandshakeAction action{};
        Orvan::SessionId unknown{};
        unknown.fill('x');
        client->Handshake(HandshakeAction::RestoreSession, unknown, 0, 0, nullptr, &action);
        EXPECT_EQ(action, HandshakeAction::Faild);
    }
    {
        server_->Faults([](emulator::EmulatorFaults& faults) {
            faults.withholdHeartbeats = true;
            faults.duplicate["A#1@S#1.Echo"] = 1;
        });
        auto client = Open();
        client->Handshake(HandshakeAction::NewSession, {}, 0, 0);
        client->SendFrame(TransportAction::Heartbeat, 0, 0, Orvan::HeartbeatPackage::Encode(1));
        client->SendFrame(TransportAction::Request, 0, 1, RequestPayload(5, "A#1@S#1.Echo"));
        auto a = ParseFrame(*client->Receive());
        auto b = ParseFrame(*client->Receive());
        EXPECT_EQ(a.action, static_cast<uint8_t>(TransportAction::Response));
        EXPECT_EQ(b.action, static_cast<uint8_t>(TransportAction::Response));
        EXPECT_EQ(b.seq, a.seq + 1);
        // A payload that skips a number is a fault: the connection goes.
        client->SendFrame(TransportAction::Request, 0, 3, RequestPayload(6, "A#1@S#1.Echo"));
        EXPECT_FALSE(client->Receive());
        EXPECT_GE(server_->Stats().protocolFaults, 1);
    }
    {
        server_->Faults([](emulator::EmulatorFaults& faults) { faults.refuseConnections = true; });
        EXPECT_FALSE(Open()->Open());
        server_->Faults([](emulator::EmulatorFaults& faults) { faults.refuseConnections = false; });
        EXPECT_TRUE(Open()->Open());
    }
}

// A server that polls before it sleeps answers alike whether a request finds its thread
// awake (right after the last answer) or asleep (long after it), and stops and starts again
// from either state.
TEST(EmulatorPollBeforeSleep, AnswersAwakeOrAsleepAndStopsFromEither)
{
    emulator::EmulatorOptions options;
    options.pollBeforeSleep = std::chrono::milliseconds(2);
    emulator::GameServerEmulator server(options);
    server.AnswerRoute("A#1@S#1.Echo", Bytes("pong"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        server.Start();
        RawSession client(server.WebSocketUrl(), server.IssueCookie());
        ASSERT_TRUE(client.Open());
        client.Handshake(HandshakeAction::NewSession, {}, 0, 0);
        for (uint32_t seq = 1; seq <= 6; ++seq) {
            SCOPED_TRACE(seq);
            if (seq % 2 == 0) {
                // Past the polling window: the request has to wake the thread.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            client.SendFrame(TransportAction::Request, seq - 1, seq, RequestPayload(seq, "A#1@S#1.Echo"));
            const auto message = client.Receive();
            ASSERT_TRUE(message);
            const auto frame = ParseFrame(*message);
            const auto response = Orvan::ResponsePackage::Parse(frame.payload);
            EXPECT_EQ(response.reqId, seq);
            EXPECT_EQ(std::string(response.payload.begin(), response.payload.end()), "pong");
        }
        if (start == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // stopped while asleep
        }
        server.Stop();
        EXPECT_FALSE(client.Receive(std::chrono::milliseconds(500)));
    }
}

}  // namespace
