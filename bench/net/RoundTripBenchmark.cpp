// Request round trips over loopback: the real client stack against the emulator, the
// frame loop stepping as fast as it can.
#include <benchmark/benchmark.h>

#include "data/entities/EntityFactory.h"
#include "net/OrvanManager.h"
#include "tests/net/NetTestSupport.h"
#include "tools/emulator/GameServerEmulator.h"

namespace {

void RequestRoundTrip(benchmark::State& state)
{
    emulator::GameServerEmulator server;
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
    for (auto _ : state) {
        bool answered = false;
        manager.Request<BytesResponse>(route, request).Then([&](const std::shared_ptr<BytesResponse>&) { answered = true; });
        while (!answered) {
            world.driver.Step(engine::TestDriver::kDefaultDelta, false);
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_round_trip"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(RequestRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
