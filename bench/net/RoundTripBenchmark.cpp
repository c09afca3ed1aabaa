// Request round trips over loopback: the real client stack against the emulator, the
// frame loop stepping as fast as it can. Besides round trips per second it shows where a
// round trip's time goes: from the request to the server starting to write its answer, and
// from there to the client handing the answer over.
#include <atomic>
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/entities/EntityFactory.h"
#include "net/OrvanManager.h"
#include "tests/net/NetTestSupport.h"
#include "tools/emulator/GameServerEmulator.h"

namespace {

void RequestRoundTrip(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    std::atomic<int64_t> lastWrite{0};  // steady-clock nanoseconds of the server's last write
    emulator::EmulatorOptions options;
    options.onMessageWrite = [&lastWrite](size_t) {
        lastWrite.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    };
    // The argument: how long the server's thread looks for work before it sleeps (µs); a
    // server busy with a stream of requests does not go to sleep between them.
    options.pollBeforeSleep = std::chrono::microseconds(state.range(0));
    emulator::GameServerEmulator server(options);
    server.Routes([](emulator::RouteTable& routes) {
        routes.SetOperation("Echo", [](emulator::RequestContext& c) {
            return emulator::RouteReply::Ok({c.Body().begin(), c.Body().end()});
        });
    });
    server.Start();
    RealTimeWorld world;
    Orvan::OrvanManager manager(server.WebSocketUrl(), std::make_unique<EntityFactory>());
    manager.cookie = server.IssueCookie();
    auto started = world.Run(manager.Start());
    if (!world.StepUntil([&] { return !started.IsRunning(); })) {
        state.SkipWithError("no session");
        return;
    }
    const std::string route = std::string(Orvan::OrvanManager::GlobalEntityAddress) + ".Echo";
    const BytesRequest request(std::vector<uint8_t>(64, 7));
    int64_t frames = 0;
    double toServerWrite = 0;
    double serverWriteToAnswer = 0;
    for (auto _ : state) {
        bool answered = false;
        const int64_t asked = Clock::now().time_since_epoch().count();
        manager.Request<BytesResponse>(route, request).Then([&](const std::shared_ptr<BytesResponse>&) { answered = true; });
        while (!answered) {
            world.driver.Step(engine::TestDriver::kDefaultDelta, false);
            ++frames;
        }
        const int64_t done = Clock::now().time_since_epoch().count();
        const int64_t wrote = lastWrite.load(std::memory_order_relaxed);
        toServerWrite += static_cast<double>(wrote - asked);
        serverWriteToAnswer += static_cast<double>(done - wrote);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_round_trip"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    const double rounds = static_cast<double>(state.iterations());
    state.counters["to_server_write_us"] = toServerWrite / rounds / 1000;
    state.counters["server_write_to_answer_us"] = serverWriteToAnswer / rounds / 1000;
}
BENCHMARK(RequestRoundTrip)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
