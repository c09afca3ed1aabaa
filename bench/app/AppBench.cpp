// The per-frame and per-second costs of the core services: a hub delivery, the
// main-thread drain, a countdown tick, and a settings write (written through at once).
#include <any>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/AsyncScheduler.h"
#include "app/EventManager.h"
#include "app/TimerManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/platform/StoredSettings.h"

namespace {

// Every listener filters by kind as it counts. Items are deliveries times listeners, so the rates
// for 1 and 50 listeners compare per listener called.
void BM_HubSendEvent(benchmark::State& state)
{
    ChangeHub<IEventType> hub;
    int64_t calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        hub.AddChangeFunc([&](IEventType kind, const std::any&) {
            if (kind == IEventType::MoneyChanged) {
                ++calls;
            }
        });
    }
    // Built once outside the loop, so making the payload is not timed.
    const std::any payload = std::string();
    for (auto _ : state) {
        hub.SendEvent(IEventType::MoneyChanged, payload);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HubSendEvent)->Arg(1)->Arg(50);

// The time covers queueing the 100 calls as well as running them in Update.
void BM_MainThreadDrain(benchmark::State& state)
{
    AsyncScheduler queue(nullptr);
    int64_t ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            queue.QueueOnMainThread([&] { ++ran; });
        }
        queue.Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MainThreadDrain)->Arg(100);

void BM_CountdownTick(benchmark::State& state)
{
    engine::World world;
    world.MakeCurrent();
    // The server clock stands still at this value, so time does not advance however many ticks the
    // run makes.
    int64_t serverMs = 1'700'000'000'000;
    TimerManager::ServerTimeSource = [&] { return serverMs; };
    TimerManager* timers = TimerManager::GetInstance();
    timers->CancelInvoke();
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    int64_t calls = 0;
    IntAndStringDelegate del = [&](int, const std::string&) { ++calls; };
    for (int i = 0; i < state.range(0); ++i) {
        timers->AddTimerCounter("timer" + std::to_string(i), 1'800'000'000, del, CommonEnum::TimerType::Second, owner);
    }
    for (auto _ : state) {
        timers->UpdatePerSecond();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The source refers to a local variable of this function, so it must be cleared before
    // returning.
    TimerManager::ServerTimeSource = nullptr;
    TimerManager::ClearInstance();
}
BENCHMARK(BM_CountdownTick)->Arg(1000);

void BM_SettingsWrite(benchmark::State& state)
{
    auto dir = std::filesystem::temp_directory_path() / "carspot-bench-settings";
    std::filesystem::create_directories(dir);
    engine::StoredSettings settings(dir / "settings.json");
    // Filled beforehand so that the timed writes work on a store with 16 entries, not on an almost
    // empty one.
    for (int i = 0; i < 15; ++i) {
        settings.SetInt("key" + std::to_string(i), i);
    }
    int v = 0;
    for (auto _ : state) {
        // The value alternates between -1 and 0, so each write is a real change and not a repeat
        // of the stored value.
        settings.SetInt("music", (v++ & 1) ? 0 : -1);
    }
    // The function may be run several times to settle the iteration count; removing the folder
    // lets each run start from an empty one.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite);

}  // namespace
