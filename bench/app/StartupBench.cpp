// Start-up to logged in against the emulator's game logic over the real network stack, the
// frame loop unpaced: the wall time and the frames it takes, and the longest wait of one
// frame for the network in between (a stall of the connection shows there).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/GameApplication.h"
#include "engine/Clock.h"
#include "engine/assets/AssetSystem.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "tests/login/LoginSupport.h"
#include "tools/emulator/game/GameLogic.h"

namespace {

std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_DEFAULT_SOURCE_DIR);
}

void BM_StartupToLoggedIn(benchmark::State& state)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Application::SetDebugBuild(true);
    engine::AssetSystem::Instance().SetContentRoot(SourceDir() / "assets");
    emulator::GameLogicOptions options;
    options.rules = emulator::GameRules::FromConfigFile(SourceDir() / "assets" / "Conf" / "data.json");
    double wallMs = 0;
    double frames = 0;
    double longestFrameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        login_test::TempDataFolder data;  // a first start: a new device account each round
        engine::TestDriver driver;
        driver.GetWorld().SetClock(engine::Clock::System());
        emulator::GameServerEmulator server;
        emulator::GameLogic logic(server, options);
        server.Start();
        auto* host = engine::GameObject::Create("Host")->AddComponent<login_test::Host>();
        GameApplication::ServerHosts hosts;
        hosts.devHost = "127.0.0.1:" + std::to_string(server.Port());
        auto game = std::make_unique<GameApplication>(nullptr, hosts);
        game->pushPanel = [](const std::string&) {};
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        auto task = host->StartCoroutine(game->Start());
        int64_t stepped = 0;
        double longest = 0;
        while (task.IsRunning()) {
            const auto frameBegin = std::chrono::steady_clock::now();
            engine::HttpClient::Instance().Poll(1);
            driver.Step(engine::TestDriver::kDefaultDelta, false);
            game->Update();
            ++stepped;
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameBegin).count());
            if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(20)) {
                state.SkipWithError("no login within 20 s");
                break;
            }
        }
        wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        frames = static_cast<double>(stepped);
        longestFrameMs = longest;

        state.PauseTiming();
        if (!game->Started()) {
            state.SkipWithError("the start-up did not finish");
        }
        game.reset();
        server.Stop();
        state.ResumeTiming();
    }
    engine::AssetSystem::Instance().Reset();
    state.counters["wall_ms"] = wallMs;
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestFrameMs;
}
BENCHMARK(BM_StartupToLoggedIn)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
