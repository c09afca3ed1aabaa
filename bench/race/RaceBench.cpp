// The race core's cost: one fixed step of a race on the busiest sample stage (the driving
// model, the distance, the physics sync and its trigger callbacks), and a whole headless
// race of 60 simulated seconds at 60 frames per second with scripted pedals and the parking
// test every frame, as simulated seconds per real second.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "race/CarController.h"
#include "race/ParkingTest.h"
#include "race/RaceModel.h"
#include "race/StageController.h"
#include "tests/race/RaceTestSupport.h"

namespace {

struct Race {
    Race()
    {
        auto row = std::make_shared<Cars>();
        row->Id = 1001;
        row->Prefab = "Car_1001";
        model = std::make_shared<RaceModel>(nullptr, std::make_shared<Maps>(), row);
        stage = content.Stage("Stage_08")->GetComponent<StageController>();
        car = content.Car("Car_1001")->GetComponent<CarController>();
        driver.Step(0.02f);
        car->BindModel(model, model->RaceCar);
        model->State = RaceState::Running;
        test.stage = stage;
        test.car = car;
    }

    // The pedals and the wheel at simulated second t of a 12 s loop: forwards with a left
    // then a right turn, a stop, backwards, so the car sweeps the stage's triggers.
    void Script(float t)
    {
        auto& m = *model->RaceCar;
        const float phase = t - 12.0f * static_cast<float>(static_cast<int>(t / 12.0f));
        m.GearValue = static_cast<int32_t>(phase < 6.0f ? RaceGearValue::D : RaceGearValue::R);
        m.acclerateEnabled = phase < 3.0f || (phase > 6.5f && phase < 9.0f);
        m.breakPadEnabled = (phase > 5.0f && phase < 6.0f) || phase > 11.0f;
        m.SheeringWheelAngle = phase < 2.0f ? 20.0f : (phase < 4.0f ? -20.0f : 0.0f);
        if (model->State != RaceState::Running) {
            model->State = RaceState::Running;  // an obstacle was hit: drive on
        }
    }

    race_test::Content content;
    engine::TestDriver driver;
    std::shared_ptr<RaceModel> model;
    StageController* stage = nullptr;
    CarController* car = nullptr;
    ParkingTest test;
};

void BM_RaceFixedStepBusiestStage(benchmark::State& state)
{
    Race race;
    race.model->RaceCar->GearValue = static_cast<int32_t>(RaceGearValue::D);
    race.model->RaceCar->acclerateEnabled = true;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 400 == 0) {
            race.car->GetTransform()->SetLocalPosition({0, 0, 0});
        }
        race.driver.Step(0.02f);  // one frame holding exactly one fixed step
    }
}
BENCHMARK(BM_RaceFixedStepBusiestStage);

void BM_HeadlessRace60Seconds(benchmark::State& state)
{
    constexpr int Frames = 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<Race>();
        state.ResumeTiming();
        for (int f = 0; f < Frames; ++f) {
            race->Script(static_cast<float>(f) / 60.0f);
            race->driver.Step(1.0f / 60.0f);
            benchmark::DoNotOptimize(race->test.Run());
        }
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
    // Simulated seconds per real second: above 1 runs faster than real time.
    state.counters["realtime_ratio"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessRace60Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
