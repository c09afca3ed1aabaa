// Hint replays: reading a replay of 10,000 frames, one playback step (parsing one frame's
// nine numbers and posing the car, its wheels and the camera), and compacting a recording
// of 10,000 frames in which the car stands still half of the time.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/NewBackPlayData.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"

namespace {

constexpr int kFrames = 10000;

NewGameBackPlayData Recording()
{
    NewGameBackPlayData r;
    r.mapId = 2;
    for (int i = 0; i < kFrames; ++i) {
        // Moving and standing in turns of 50 frames, the camera always moving.
        const float z = static_cast<float>((i / 100) * 50 + std::min(i % 100, 50)) * -0.01f;
        NewBackPlayData f;
        f.l = {NewBackPlayData::Fixed(0.25f, 3), NewBackPlayData::Fixed(z, 3), NewBackPlayData::Fixed(180.0f, 1), "12",
               NewBackPlayData::General(0.5f * i), "20", NewBackPlayData::General(-8.0f + 0.001f * i), "60", "0"};
        r.list.push_back(std::move(f));
    }
    return r;
}

void BM_ReadReplay(benchmark::State& state)
{
    const std::string json = Recording().ToJson();
    for (auto _ : state) {
        auto replay = NewGameBackPlayData::Parse(json);
        benchmark::DoNotOptimize(replay.list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_ReadReplay)->Unit(benchmark::kMillisecond);

void BM_PlaybackStep(benchmark::State& state)
{
    engine::TestDriver driver;
    auto* car = engine::GameObject::Create("Car");
    auto* fl = engine::GameObject::Create("FL", car->GetTransform());
    auto* fr = engine::GameObject::Create("FR", car->GetTransform());
    auto* cam = engine::GameObject::Create("CameraPH");
    const auto replay = Recording();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto v = replay.list[i].Values();
        car->GetTransform()->SetLocalPosition({v[0], 0.0f, v[1]});
        car->GetTransform()->SetLocalEulerAngles({0.0f, v[2], 0.0f});
        cam->GetTransform()->SetLocalPosition({v[4], v[5], v[6]});
        cam->GetTransform()->SetLocalEulerAngles({v[7], v[8], 0.0f});
        fl->GetTransform()->SetLocalEulerAngles({0.0f, v[3], 0.0f});
        fr->GetTransform()->SetLocalEulerAngles({0.0f, v[3], 0.0f});
        i = (i + 1) % replay.list.size();
    }
}
BENCHMARK(BM_PlaybackStep);

void BM_CompactRecording(benchmark::State& state)
{
    const auto recording = Recording();
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = recording;
        state.ResumeTiming();
        copy.Init();
        benchmark::DoNotOptimize(copy.list.size());
    }
}
BENCHMARK(BM_CompactRecording)->Unit(benchmark::kMillisecond);

}  // namespace
