// The real client stack (network manager, transport, socket client, Beast socket) against
// a server that misbehaves in one way per case, over loopback. For each case the client
// keeps running, says what went wrong in one clear log line, holds no more than it
// should, and logs in again once the server behaves (the server is then piped to the
// emulator). Time that the client must wait out (time-outs, retry delays) moves on the
// test's manual clock; the server answers in real time on its own threads.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/emulator/game/RankLogic.h"

#include "data/entities/EntityFactory.h"
#include "data/entities/GDGlobal.h"
#include "data/entities/GDPlayer.h"
#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/net/WebSocket.h"
#include "net/OrvanManager.h"
#include "net/Transport.h"
#include "net/TransportPackage.h"
#include "tests/net/HostileServer.h"
#include "tests/net/NetTestSupport.h"
#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/GameLogic.h"

namespace {

using namespace Orvan;

SessionId Id(char fill)
{
    SessionId id;
    id.fill(static_cast<uint8_t>(fill));
    return id;
}

std::vector<uint8_t> Success(const SessionId& id = Id('h'))
{
    return TransportPackage::Build(TransportAction::Handshake, 0, 0, HandshakePackage::Encode(HandshakeAction::Success, id));
}

std::vector<uint8_t> Heartbeat(uint32_t ack, uint32_t seq, uint64_t stamp)
{
    return TransportPackage::Build(TransportAction::Heartbeat, ack, seq, HeartbeatPackage::Encode(stamp));
}

std::vector<uint8_t> Notify(uint32_t seq, const std::string& route, const std::vector<uint8_t>& body = {})
{
    return TransportPackage::Build(TransportAction::Notify, 0, seq, NotifyPackage::Encode(route, body));
}

// Upgrades, reads the client's session handshake, then runs the rest.
HostileServer::Script AfterHandshake(std::function<void(HostileLink&)> rest)
{
    return [rest = std::move(rest)](HostileLink& link) {
        if (link.Upgrade() && link.ReadMessage()) {
            rest(link);
        }
    };
}

struct Case {
    const char* name;
    HostileServer::Script script;
    const char* logged;            // part of the one line that says what went wrong
    double seconds;                // client time to let pass under the fault
    std::string cookie;            // set: the cookie the client connects with
    bool trickle;                  // the test ticks the server once per client second
};

class HostileServerTest : public ::testing::Test {
protected:
    HostileServerTest() : logic(server), hostile((server.Start(), server.Port()))
    {
        runner = engine::GameObject::Create("Runner")->AddComponent<TaskRunner>();
        manager = std::make_unique<OrvanManager>(hostile.Url(), std::make_unique<EntityFactory>());
        goodCookie = server.IssueCookie();
        manager->cookie = goodCookie;
        manager->OnError.Add([this] { ++errors; });
    }

    // Frames with the clock held, until done() or a real-time bound.
    bool Pump(const std::function<bool()>& done, double realSeconds = 10.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            driver.Step(0.0f, false);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Client time passes in frames of 1/60 s, each with a moment for the server to answer.
    void Pass(double seconds, const std::function<void()>& perSecond = nullptr)
    {
        double passed = 0;
        double nextSecond = 1.0;
        while (passed < seconds) {
            driver.Step();
            passed += engine::TestDriver::kDefaultDelta;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            if (perSecond && passed >= nextSecond) {
                nextSecond += 1.0;
                perSecond();
            }
        }
    }

    bool Connected() const { return manager->CurrentTransport() && manager->CurrentTransport()->Connected(); }

    // Until a session is open, reconnecting as the reconnect dialog would once the
    // transport gave up.
    bool Reconnect()
    {
        for (int round = 0; round < 1200; ++round) {
            if (Connected()) {
                return true;
            }
            if (!manager->CurrentTransport()) {
                connecting = runner->StartCoroutine(manager->Reconnect());
            }
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Connected();
    }

    // The platform login and the login, as the start-up does them; true when the player's
    // entity is there.
    bool LogIn()
    {
        auto global = manager->GetEntity<GDGlobal>(OrvanManager::GlobalEntityAddress);
        if (!global) {
            return false;
        }
        // Shared with the callbacks: an answer may come after this gave up waiting.
        struct Outcome {
            std::string token;
            std::string address;
            std::string failure;
        };
        auto outcome = std::make_shared<Outcome>();
        const auto fail = [outcome](std::exception_ptr ex) { outcome->failure = engine::ExceptionMessage(ex) + " "; };
        global->RequestPlatformLogin("LOCAL", "hostile-device", "test", "1.0.0")
            .Then([outcome](const std::shared_ptr<RespPlatformLogin>& r) { outcome->token = r->Token; }, fail);
        if (!Pump([&] { return !outcome->token.empty() || !outcome->failure.empty(); }) || outcome->token.empty()) {
            ADD_FAILURE() << "platform login: " << outcome->failure;
            return false;
        }
        global->RequestLogin(outcome->token, "test", "1.0.0")
            .Then([outcome](const std::shared_ptr<RespLogin>& r) { outcome->address = r->PlayerAddress; }, fail);
        if (!Pump([&] { return !outcome->address.empty() || !outcome->failure.empty(); }) || outcome->address.empty()) {
            ADD_FAILURE() << "login: " << outcome->failure;
            return false;
        }
        return manager->GetEntity<GDPlayer>(outcome->address) != nullptr;
    }

    engine::TestDriver driver;
    emulator::GameServerEmulator server;
    emulator::GameLogic logic;
    HostileServer hostile;
    TaskRunner* runner = nullptr;
    std::unique_ptr<OrvanManager> manager;
    std::string goodCookie;
    engine::Coroutine connecting;
    int errors = 0;
};

TEST_F(HostileServerTest, EachFaultIsLoggedAndTheClientLogsInOnceTheServerBehaves)
{
    std::vector<uint8_t> randomBytes(300);
    std::mt19937 random(7);
    for (auto& b : randomBytes) {
        b = static_cast<uint8_t>(random());
    }
    const Case cases[] = {
        {"a heartbeat near the int64 limit",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             l.Send(Heartbeat(0, 1, static_cast<uint64_t>(INT64_MAX) - 5));
             l.Hold();
         }),
         "too far from the local clock", 1.0, "", false},
        {"a handshake never answered", AfterHandshake([](HostileLink& l) { l.Hold(); }),
         "no session handshake answer within", 11.0, "", false},
        {"a handshake answered with fewer bytes than its header",
         AfterHandshake([](HostileLink& l) {
             l.Send({0x01, 0x00, 0x00});
             l.Hold();
         }),
         "no session handshake answer within", 11.0, "", false},
        {"a cookie too long for the request", AfterHandshake([](HostileLink& l) { l.Hold(); }),
         "request header Cookie is 70000 bytes", 2.0, std::string(70000, 'c'), false},
        {"an over-long WebSocket frame",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             l.SendRaw(HostileServer::FrameHeader(0x2, uint64_t{1} << 40));
             const std::vector<uint8_t> chunk(64 * 1024, 0);
             for (int i = 0; i < 256 && l.SendRaw(chunk); ++i) {
             }
         }),
         "receive: The WebSocket message exceeded the locally configured limit", 2.0, "", false},
        {"a truncated WebSocket frame",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             auto frame = HostileServer::FrameHeader(0x2, 100);
             frame.resize(frame.size() + 10, 0x04);
             l.SendRaw(frame);
         }),
         "the connection was lost 3 times in a row", 2.0, "", false},
        {"random payloads",
         AfterHandshake([randomBytes](HostileLink& l) {
             l.Send(Success());
             for (size_t at = 0; at + 30 <= randomBytes.size(); at += 30) {
                 l.Send({randomBytes.begin() + static_cast<long>(at), randomBytes.begin() + static_cast<long>(at + 30)});
             }
             l.Hold();
         }),
         "session broken: ", 2.0, "", false},
        {"an acknowledgement above the client's sequence number",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             l.Send(Heartbeat(1000, 1, 1700000000000));
             l.Hold();
         }),
         "frame acknowledges 1000 payloads", 2.0, "", false},
        {"unknown notifications",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             l.Send(Notify(1, "GDNobody#1@S#1.$update$"));
             l.Send(Notify(2, "GDPlayer#nobody@PlayerSpace#s1.Badge"));
             l.Send(Notify(3, "\x1b[2J\nforged line"));
             l.Hold();
         }),
         "[NOTIFY] dropped: no entity at GDPlayer#nobody@PlayerSpace#s1", 1.0, "", false},
        {"answers to request ids never sent",
         AfterHandshake([](HostileLink& l) {
             l.Send(Success());
             l.Send(TransportPackage::Build(TransportAction::Response, 0, 1, ResponsePackage::Encode(777, 0, {})));
             l.Hold();
         }),
         "request id 777 is not waiting", 1.0, "", false},
        {"a one-byte-per-second trickle",
         AfterHandshake([](HostileLink& l) { l.Trickle(HostileServer::Frame(0x2, Success())); }),
         "no session handshake answer within", 12.0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        hostile.Misbehave(c.script);
        manager->cookie = c.cookie.empty() ? goodCookie : c.cookie;
        const int before = hostile.Connections();
        const double startedAt = driver.GetWorld().RealtimeSinceStartup();
        if (!manager->Wrapper()) {
            connecting = runner->StartCoroutine(manager->Start());
        } else {
            // The server turns hostile under a working session: the client's restores meet it.
            hostile.DropAll();
        }
        if (c.cookie.empty()) {
            const int read = hostile.MessagesRead();
            ASSERT_TRUE(driver.StepUntil([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return hostile.MessagesRead() > read && hostile.Connections() > before;
            }, 3000));
        }
        Pass(c.seconds - (driver.GetWorld().RealtimeSinceStartup() - startedAt), c.trickle ? std::function<void()>([&] { hostile.Tick(); }) : nullptr);
        // A loaded machine may answer later than the client's time ran: time goes on
        // (bounded) until the fault has been seen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!log.Contains(c.logged) && std::chrono::steady_clock::now() < deadline) {
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(log.Contains(c.logged));
        // Nothing from the server reaches the log raw.
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
            EXPECT_LE(line.text.size(), engine::MaxLogLineLength + 32);
        }
        // Bounded: unknown entities were not made, nothing waits that was not asked for,
        // and an endless frame was not taken in whole.
        // (The login's own: the player, its car, profile, leaderboard index, the global
        // board and the board's sample profiles, the settings and the advert pacing, a board
        // per ranked stage and the shared custom stage list.)
        EXPECT_LE(manager->EntityCount(), 9u + emulator::RankLogic::SampleCount + logic.Stages().RankedStages().size());
        if (auto* transport = manager->CurrentTransport()) {
            EXPECT_EQ(transport->PendingCount(), 0u);
        }
        EXPECT_LT(hostile.BytesTaken(), 64ull * 1024 * 1024);

        if (!log.Contains(c.logged) || std::getenv("HOSTILE_VERBOSE")) {
            for (const auto& line : log.Lines()) {
                std::cerr << "  logged: " << line.text << "\n";
            }
        }
        hostile.Behave();
        hostile.DropAll();
        manager->cookie = goodCookie;
        ASSERT_TRUE(Pump([&] { return !Connected(); }));
        ASSERT_TRUE(Reconnect());
        EXPECT_TRUE(LogIn());
        hostile.Tick(1000);  // a trickle still waiting ends
    }
}

}  // namespace
