// The cost of one frame step for a scene of objects that each have an Update, per object.

#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { GetTransform()->Rotate(engine::Vector3(0, 1, 0), 1.0f); }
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

}  // namespace
