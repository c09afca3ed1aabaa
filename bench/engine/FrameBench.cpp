// The cost of one frame step for a scene of objects that each have an Update, per object,
// and BM_FrameStepRatio: that cost as a multiple of a plain loop of virtual calls doing the
// same work on the same kind of transforms.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/MedianTime.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { GetTransform()->Rotate(engine::Vector3(0, 1, 0), 1.0f); }
};

// The same work without the engine: one virtual call per object.
class PlainUpdate {
public:
    virtual ~PlainUpdate() = default;
    virtual void Update() = 0;
};

class PlainSpinner : public PlainUpdate {
public:
    explicit PlainSpinner(engine::Transform* transform) : transform_(transform) {}
    void Update() override { transform_->Rotate(engine::Vector3(0, 1, 0), 1.0f); }

private:
    engine::Transform* transform_;
};

void BM_FrameStep(benchmark::State& state)
{
    const auto count = state.range(0);
    engine::TestDriver driver;
    for (std::int64_t i = 0; i < count; ++i) {
        engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    }
    driver.Step();  // every Start runs before the measured frames
    for (auto _ : state) {
        driver.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(1000);

void BM_FrameStepRatio(benchmark::State& state)
{
    const auto count = state.range(0);
    engine::TestDriver driver;
    std::vector<std::unique_ptr<PlainUpdate>> plain;
    for (std::int64_t i = 0; i < count; ++i) {
        engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        plain.push_back(std::make_unique<PlainSpinner>(engine::GameObject::Create("Plain")->GetTransform()));
    }
    driver.Step();
    std::vector<std::vector<double>> rounds;
    for (auto _ : state) {
        rounds = bench_support::AlternatingRounds(
            {
                {[&] { driver.Step(); }, 50},
                {[&] {
                     for (auto& p : plain) {
                         p->Update();
                     }
                 },
                 50},
            },
            41);
    }
    state.counters["frame_per_object_ns"] = bench_support::Median(rounds[0]) / static_cast<double>(count);
    state.counters["loop_per_object_ns"] = bench_support::Median(rounds[1]) / static_cast<double>(count);
    state.counters["frame_per_loop"] = bench_support::MedianRatio(rounds[0], rounds[1]);
}
BENCHMARK(BM_FrameStepRatio)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
