// The real client stack (network manager, transport, socket client, Beast socket)
// against the emulator over loopback.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/entities/EntityFactory.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"
#include "engine/net/NetContext.h"
#include "net/NetworkException.h"
#include "net/OrvanDeltaWriter.h"
#include "net/OrvanManager.h"
#include "net/Transport.h"
#include "net/messages/RespAtlasBuy.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/TestTls.h"
#include "tools/emulator/GameServerEmulator.h"

namespace {

using Orvan::OrvanManager;

// Kept as a std::string so that tests can build a route with +, as in Global + ".Echo".
const std::string Global = OrvanManager::GlobalEntityAddress;

// Members are destroyed in reverse order of declaration, so the manager goes first, then the
// server it talks to, then the world whose runner carries its start-up routine. Keep that order
// when adding members.
class EndToEnd : public ::testing::Test {
protected:
    // Call this before StartClient, which takes the address and the cookie from the running
    // server. Three operations are set up here: Echo returns the request's body, Update pushes a
    // notification and then answers with no body, and Refuse fails.
    void StartServer(emulator::EmulatorOptions options = {})
    {
        server = std::make_unique<emulator::GameServerEmulator>(std::move(options));
        server->Routes([](emulator::RouteTable& routes) {
            routes.SetOperation("Echo", [](emulator::RequestContext& c) {
                return emulator::RouteReply::Ok({c.Body().begin(), c.Body().end()});
            });
            routes.SetOperation("Update", [](emulator::RequestContext& c) {
                // The notification is issued before the reply is returned, which lets a test check
                // that the client applies it before the request resolves. Field 2 is read back as
                // the player's Gold, so 900 is the value to expect.
                c.Notify("GDPlayer#p1@PlayerSpace#s1.$update$", Orvan::DeltaWriter().Int64(2, 900).Bytes());
                return emulator::RouteReply::Ok();
            });
        });
        // FailRoute takes the full route with the entity address, while SetOperation above takes
        // the bare operation name. The code 7 and the text are what the refusal test compares.
        server->FailRoute(Global + ".Refuse", 7, "bad");
        server->Start();
    }

    // Steps the world until the start-up routine ends, which does not prove that a connection was
    // made: the TLS test also uses this for a start that is refused. A failed ASSERT leaves this
    // method, not the calling test. It may be called again once the old manager has been reset.
    void StartClient()
    {
        manager = std::make_unique<OrvanManager>(server->WebSocketUrl(), std::make_unique<EntityFactory>());
        manager->cookie = server->IssueCookie();
        // Added before Start runs, so an error raised during start-up is counted too.
        manager->OnError.Add([this] { ++errors; });
        started = world.Run(manager->Start());
        ASSERT_TRUE(world.StepUntil([&] { return !started.IsRunning(); }));
    }

    // What became of one request. Both callbacks raise settled, so a second answer shows up as 2,
    // which the two flags alone would hide.
    struct Outcome {
        bool resolved = false;
        bool rejected = false;
        int settled = 0;
        std::vector<uint8_t> body;
        std::exception_ptr error;
    };

    // Sends without stepping the world, so the caller has to step frames before an answer can
    // arrive. Both callbacks hold the shared Outcome by value, so one that runs late still writes
    // to a live object, even if the test has let go of its own pointer.
    std::shared_ptr<Outcome> Send(const std::string& route, const std::string& body = "")
    {
        auto outcome = std::make_shared<Outcome>();
        manager->Request<BytesResponse>(route, BytesRequest(Bytes(body)))
            .Then(
                [outcome](const std::shared_ptr<BytesResponse>& r) {
                    outcome->resolved = true;
                    ++outcome->settled;
                    outcome->body = r->body;
                },
                [outcome](std::exception_ptr ex) {
                    outcome->rejected = true;
                    ++outcome->settled;
                    outcome->error = ex;
                });
        return outcome;
    }

    RealTimeWorld world;
    std::unique_ptr<emulator::GameServerEmulator> server;
    std::unique_ptr<OrvanManager> manager;
    engine::Coroutine started;
    int errors = 0;
};

// An exception_ptr shows its type only when rethrown. Rethrowing a null one is undefined, so check
// first that the request was rejected.
bool IsNoTransport(std::exception_ptr ex)
{
    try {
        std::rethrow_exception(ex);
    } catch (const Orvan::NoTransportError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Gives the server's code, or 0 for an exception of another type. Tests therefore read 0 as "not a
// refusal from the server". As above, ex must not be null.
int32_t NetworkCode(std::exception_ptr ex)
{
    try {
        std::rethrow_exception(ex);
    } catch (const Orvan::NetworkException& e) {
        return e.Code;
    } catch (...) {
        return 0;
    }
}

TEST_F(EndToEnd, RequestsAreAnsweredAndRefusalsCarryCodeAndText)
{
    StartServer();
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    StartClient();
    ASSERT_NE(manager->CurrentTransport(), nullptr);
    EXPECT_TRUE(manager->CurrentTransport()->Connected());
    EXPECT_NE(manager->GetGlobalEntity(), nullptr);

    auto echo = Send(Global + ".Echo", "ping");
    auto refused = Send(Global + ".Refuse");
    // The two answers are awaited together, so the order in which they arrive does not matter.
    ASSERT_TRUE(world.StepUntil([&] { return echo->settled && refused->settled; }));
    engine::SetLogSink(nullptr);
    EXPECT_TRUE(echo->resolved);
    EXPECT_EQ(echo->body, Bytes("ping"));
    ASSERT_TRUE(refused->rejected);
    // An exception of another type is not caught here; it escapes the test body, which GoogleTest
    // reports as a failure.
    try {
        std::rethrow_exception(refused->error);
    } catch (const Orvan::NetworkException& e) {
        EXPECT_EQ(e.Code, 7);
        EXPECT_EQ(e.Message(), "bad");
    }
    // Whole lines are compared, not parts of them. A response line ends in $ and the result code:
    // $0 for the echo, $7 for the refusal.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[REQUEST] " + Global + ".Echo"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RESPONSE] " + Global + ".Echo, $0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RESPONSE] " + Global + ".Refuse, $7"), lines.end());
    // The server's clock comes with its heartbeats.
    EXPECT_GT(manager->ServerTimeMS(), 0);
}

TEST_F(EndToEnd, NotificationsCreateAndPatchEntitiesBeforeTheAnswer)
{
    StartServer();
    StartClient();
    const std::string address = "GDPlayer#p1@PlayerSpace#s1";
    // Pushed without a request, for an address the client has not seen. The count of 2 awaited
    // next is the global entity plus the new player.
    server->PushNotify(address + ".$update$", Orvan::DeltaWriter().String(0, "p1").Int64(2, 500).Bytes());
    ASSERT_TRUE(world.StepUntil([&] { return manager->EntityCount() == 2; }));
    auto player = manager->GetEntity<GDPlayer>(address);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Gold, 500);
    EXPECT_EQ(manager->GetAddress(*player), address);
    // The two kinds of failed lookup differ: a known address asked for as the wrong type gives
    // null, while an unknown address throws.
    EXPECT_EQ(manager->GetEntity<GDCar>(address), nullptr);
    EXPECT_THROW(manager->GetEntity<GDPlayer>("GDPlayer#p2@PlayerSpace#s1"), std::out_of_range);

    // The update a request causes is applied by the time its answer resolves.
    int64_t goldAtAnswer = 0;
    bool answered = false;
    manager->Request<BytesResponse>(Global + ".Update", BytesRequest()).Then([&](const std::shared_ptr<BytesResponse>&) {
        // Gold is read inside the callback. Read after the wait, it could already hold an update
        // that was applied later than the answer, and the wrong order would go unnoticed.
        goldAtAnswer = player->Gold;
        answered = true;
    });
    ASSERT_TRUE(world.StepUntil([&] { return answered; }));
    EXPECT_EQ(goldAtAnswer, 900);
    // The update patched the existing object: the address still leads to the same player, and no
    // third entity appeared.
    EXPECT_EQ(manager->GetEntity<GDPlayer>(address), player);
    EXPECT_EQ(manager->EntityCount(), 2u);
}

// A server that makes new entities past the registry's bound: the registry stops at the
// bound, and each notification past it breaks the session with one log line, the transport's
// retries following; requests still work once the flood is over.
TEST_F(EndToEnd, NewEntitiesPastTheBoundBreakTheSessionInsteadOfGrowingTheRegistry)
{
    StartServer();
    StartClient();
    // Leaves room for ten more entities. With just the global entity present the bound is 11, so
    // the loop below pushes 11 + 4 = 15 cars: ten fit and five are too many.
    const size_t bound = manager->EntityCount() + 10;
    manager->maxEntities = bound;
    constexpr int over = 4;
    // Capturing starts after the client is connected, so lines from the start-up are not searched.
    engine::ScopedLogCapture log;
    for (size_t i = 0; i < bound + over; ++i) {
        server->PushNotify("GDCar#c" + std::to_string(i) + "@PlayerSpace#s1.$update$",
                           Orvan::DeltaWriter().Bytes());
    }
    ASSERT_TRUE(world.StepUntil([&] { return manager->EntityCount() == bound; }));
    // The registry is already full when the first surplus notification comes, so the wait above
    // can end early. This pause gives the rest of the flood and the transport's retries time to
    // play out.
    world.StepFor(3.0);
    EXPECT_EQ(manager->EntityCount(), bound);
    int breaks = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 for a matching line and 0 for another.
        breaks += line.text.find("session broken: the server made more than " + std::to_string(bound) +
                                 " mirrored entities") != std::string::npos;
    }
    EXPECT_GE(breaks, 1);
    // One line at most for each surplus notification: 15 pushed less 10 that fit is 5, which is
    // over + 1.
    EXPECT_LE(breaks, over + 1);
    // The session is back, restored or (after the retries gave up) rebuilt.
    if (!manager->CurrentTransport()) {
        // A null transport means the retries were used up, which must have been reported exactly
        // once. Reconnect then builds the session again.
        EXPECT_EQ(errors, 1);
        auto again = world.Run(manager->Reconnect());
        ASSERT_TRUE(world.StepUntil([&] { return !again.IsRunning(); }));
    }
    auto echo = Send(Global + ".Echo", "after");
    ASSERT_TRUE(world.StepUntil([&] { return echo->settled > 0; }));
    EXPECT_TRUE(echo->resolved);
    EXPECT_EQ(manager->EntityCount(), bound);
}

TEST_F(EndToEnd, ADropWhileARequestIsInFlightIsRestoredAndAnsweredOnce)
{
    StartServer();
    StartClient();
    // The request is processed, but the connection drops before its answer goes out;
    // then a duplicate answer comes after the restore.
    server->Faults([](emulator::EmulatorFaults& faults) {
        faults.closeAfterReceived = 1;
        faults.duplicate[Global + ".Echo"] = 1;
    });
    auto echo = Send(Global + ".Echo", "once");
    ASSERT_TRUE(world.StepUntil([&] { return echo->settled > 0; }));
    // Gives the duplicate answer time to arrive; without this pause the check that settled is 1
    // could pass before the duplicate was seen.
    world.StepFor(0.3);
    EXPECT_TRUE(echo->resolved);
    EXPECT_EQ(echo->settled, 1);
    EXPECT_EQ(echo->body, Bytes("once"));
    const auto stats = server->Stats();
    // One request in the server's count means that the echo was not processed again after the
    // restore. The one new session is the one from StartClient, so the drop was repaired by
    // restoring it and not by opening another.
    EXPECT_EQ(stats.requests, 1);
    EXPECT_EQ(stats.restoredSessions, 1);
    EXPECT_EQ(stats.newSessions, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(EndToEnd, AStoppedServerGivesTwoRetriesThenOneErrorAndPendingRequestsReject)
{
    StartServer();
    StartClient();
    // With its answer withheld the echo stays pending, so stopping the server is what settles it.
    server->Faults([](emulator::EmulatorFaults& faults) { faults.withhold[Global + ".Echo"] = 1; });
    auto pending = Send(Global + ".Echo", "never");
    // Waits until the server has counted the request, so that it is truly in flight when the
    // server stops.
    ASSERT_TRUE(world.StepUntil([&] { return server->Stats().requests == 1; }));
    server->Stop();
    ASSERT_TRUE(world.StepUntil([&] { return errors > 0; }));
    // Runs on after the first error so that a second one would be counted.
    world.StepFor(1.0);
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(pending->rejected);
    // The transport's own rejection, not a server code.
    EXPECT_TRUE(IsNoTransport(pending->error));
    EXPECT_EQ(NetworkCode(pending->error), 0);
    EXPECT_EQ(manager->CurrentTransport(), nullptr);
    EXPECT_EQ(manager->ServerTimeMS(), 0);
    // Without a transport a request rejects at once and a report throws.
    auto later = Send(Global + ".Echo");
    // No frame is stepped after Send, so this holds only if the rejection happens inside the call.
    // Report returns no promise that could reject, so it throws instead.
    EXPECT_TRUE(later->rejected);
    EXPECT_THROW(manager->Report(Global + ".Trace", BytesRequest()), Orvan::NoTransportError);
}

TEST_F(EndToEnd, AResponseThatDoesNotDecodeRejectsWithTheDecodeError)
{
    StartServer();
    StartClient();
    server->Faults([](emulator::EmulatorFaults& faults) { faults.malformed[Global + ".Echo"] = 1; });
    bool rejected = false;
    // Starts as true, so the expectation below can pass only if the handler ran and found an error
    // that carries no server code.
    bool networkError = true;
    manager->Request<RespAtlasBuy>(Global + ".Echo", BytesRequest()).Catch([&](std::exception_ptr ex) {
        rejected = true;
        networkError = NetworkCode(ex) != 0;
        // The Catch handler has to supply a result in place of the failed one; nothing reads this
        // null.
        return std::shared_ptr<RespAtlasBuy>();
    });
    ASSERT_TRUE(world.StepUntil([&] { return rejected; }));
    EXPECT_FALSE(networkError);
    // The session goes on.
    auto echo = Send(Global + ".Echo", "still");
    ASSERT_TRUE(world.StepUntil([&] { return echo->settled > 0; }));
    EXPECT_TRUE(echo->resolved);
}

// The extra CA file is a static setting shared by the whole process. TearDown runs even after a
// failed ASSERT, so the setting does not reach later tests.
class SecureEndToEnd : public EndToEnd {
protected:
    void TearDown() override { engine::NetContext::SetExtraCaFile({}); }
};

TEST_F(SecureEndToEnd, WssWorksWithTheTestAuthorityAndIsRefusedWithAnother)
{
    const TestTls tls = TestTls::Make();
    const TestTls other = TestTls::Make("another CA");
    emulator::EmulatorOptions options;
    options.tls = emulator::TlsIdentity{tls.serverCertificatePem, tls.serverKeyPem};
    StartServer(options);
    ASSERT_EQ(server->WebSocketUrl().rfind("wss://", 0), 0u);

    engine::NetContext::SetExtraCaFile(tls.caFile);
    StartClient();
    auto echo = Send(Global + ".Echo", "secret");
    ASSERT_TRUE(world.StepUntil([&] { return echo->settled > 0; }));
    EXPECT_TRUE(echo->resolved);

    engine::NetContext::SetExtraCaFile(other.caFile);
    // The server keeps running with the same certificate; only the authority the client accepts
    // has changed. The old manager is destroyed before the counter is cleared, so nothing it
    // reports while closing is taken for the refusal.
    manager.reset();
    errors = 0;
    StartClient();
    ASSERT_TRUE(world.StepUntil([&] { return errors > 0; }));
    // The single session belongs to the first client, so the refused one never opened a session.
    EXPECT_EQ(server->Stats().newSessions, 1);
}

// The drops are scheduled by request count, not by time: every build type, fast or slow,
// loaded or idle, sees the same drops at the same points of the run. The window of
// unanswered requests makes each drop come after the session was restored from the one
// before, and the time limit leaves room for a slow runner.
TEST_F(EndToEnd, SoakEveryRequestIsAnsweredOnceInOrderAcrossDrops)
{
    StartServer();
    StartClient();
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});  // thousands of request lines
    constexpr int Total = 5000;
    // Smaller than the shortest gap between drops. At most 40 requests are unanswered at a time,
    // so when a drop comes 150 requests after the last one, at least 110 of those 150 have been
    // answered.
    constexpr int Window = 40;
    // The seed is fixed, so the drop points repeat from run to run with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> gap(150, 400);
    int nextDrop = gap(random);
    int dropsMade = 0;
    std::vector<int> answeredOrder;
    std::vector<int> answers(Total, 0);
    int sent = 0;
    int failed = 0;
    const auto sendOne = [&] {
        const int n = sent++;
        manager->Request<BytesResponse>(Global + ".Echo", BytesRequest(Bytes(std::to_string(n))))
            .Then(
                [&, n](const std::shared_ptr<BytesResponse>& r) {
                    EXPECT_EQ(std::string(r->body.begin(), r->body.end()), std::to_string(n));
                    ++answers[n];
                    answeredOrder.push_back(n);
                },
                [&](std::exception_ptr) { ++failed; });
        // sent grows by one per call and each gap is at least 150, so the equality cannot step
        // over a drop point. Closing right after a send catches requests that are still
        // unanswered.
        if (sent == nextDrop) {
            server->CloseNow();
            ++dropsMade;
            nextDrop += gap(random);
        }
    };
    const bool done = world.StepUntil(
        [&] {
            // Refills the window once per frame. The transport is checked because a request made
            // without one rejects at once and would count as failed.
            while (sent < Total && sent - static_cast<int>(answeredOrder.size()) < Window && manager->CurrentTransport()) {
                sendOne();
            }
            // A failure or an error ends the wait too, so a broken run does not last the full 600
            // seconds.
            return static_cast<int>(answeredOrder.size()) == Total || failed > 0 || errors > 0;
        },
        600.0);
    engine::SetLogSink(nullptr);
    ASSERT_TRUE(done);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(errors, 0);
    for (int n = 0; n < Total; ++n) {
        // The two arrays catch different faults: answers shows a lost or repeated answer,
        // answeredOrder shows one that overtook another.
        ASSERT_EQ(answers[n], 1) << n;
        ASSERT_EQ(answeredOrder[n], n);
    }
    // Gaps are at most 400, so the twelfth drop falls at request 4800 or earlier, within the 5000
    // sent.
    EXPECT_GE(dropsMade, 12);
    EXPECT_GE(server->Stats().drops, dropsMade / 2);
    EXPECT_GT(server->Stats().restoredSessions, 0);
}

// The manager goes (its application torn down) at each frame of its start-up, and once with
// a request in flight: what the server sends after that reaches nothing that is gone, the
// request is never settled, and the wrapper's object and its tasks go with the manager.
TEST_F(EndToEnd, AManagerDestroyedAtAnyStepOfItsStartLeavesNothingBehind)
{
    StartServer();
    bool wholeStart = false;
    // Pass n steps at most n frames before the teardown, so pass 0 destroys the manager right
    // after its routine is started. The loop ends with the first pass in which Start completes;
    // 200 merely bounds it.
    for (int stopAt = 0; !wholeStart && stopAt < 200; ++stopAt) {
        SCOPED_TRACE(stopAt);
        manager = std::make_unique<OrvanManager>(server->WebSocketUrl(), std::make_unique<EntityFactory>());
        manager->cookie = server->IssueCookie();
        started = world.Run(manager->Start());
        for (int frame = 0; frame < stopAt && started.IsRunning(); ++frame) {
            world.driver.Step(engine::TestDriver::kDefaultDelta, false);
        }
        std::shared_ptr<Outcome> inFlight;
        if (!started.IsRunning()) {
            wholeStart = true;
            // No frame is stepped between this send and the reset below, so the request is still
            // unanswered when the manager goes.
            inFlight = Send(Global + ".Echo", "late");
        }
        // The routine belongs to the world's runner, not to the manager, so destroying the manager
        // would not by itself stop it. It has to be stopped first, or a later frame could resume
        // it on a destroyed object.
        world.runner->StopCoroutine(started);  // as the application's owner stops its start-up
        manager.reset();
        world.StepFor(0.05);  // the server's answers arrive meanwhile
        EXPECT_EQ(engine::GameObject::Find("OrvanWrapper"), nullptr);
        if (inFlight) {
            EXPECT_EQ(inFlight->settled, 0);
        }
    }
    // Shows that the loop ended because a start completed, not because it reached its limit, so
    // the case with a request in flight was covered.
    EXPECT_TRUE(wholeStart);
}

}  // namespace
