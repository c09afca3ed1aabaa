// The race screen's cost: stage 3 raced through "RacePanel" against the in-process
// emulator, from the countdown to the result screen (both slots parked from the keys), as
// frames per wall second and as simulated seconds per wall second.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/TimerManager.h"
#include "data/config/MapDataProvider.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"
#include "race/CarController.h"
#include "race/RacePanelController.h"
#include "tests/race/RaceGameFixture.h"

namespace {

// The screen tests' logged-in game, used outside a test.
class Game : public race_test::RaceGameFixture {
public:
    void TestBody() override {}
    using RaceGameFixture::Frame;
    using RaceGameFixture::SetUp;
    using RaceGameFixture::StepUntil;

    RacePanelController* Open()
    {
        gui->panelTemplates["RacePanel"] = Cached<engine::Template>("Assets/ResourcesDynamic/Panels/RacePanel.prefab");
        auto row = MapDataProvider::GetInstance().GetDataById(3);
        race = Root().StartMapRace(row, 1001);
        for (const std::string& key : {row->PrefabUrl(), race->RaceCar->BaseCar->PrefabUrl()}) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            StepUntil([&] { return load->IsDone(); });
        }
        return gui->PushPanel<RacePanelController>("RacePanel");
    }
    bool ResultOpen() const { return gui->GetPanel("UIResult") != nullptr; }

    std::shared_ptr<RaceModel> race;
};

void BM_ScriptedStageThreeRaceThroughTheScreen(benchmark::State& state)
{
    TimerManager::ServerTimeSource = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        game->SetUp();
        RacePanelController* panel = game->Open();
        state.ResumeTiming();
        if (!panel) {
            state.SkipWithError("the race screen did not open");
            break;
        }
        int n = 0;
        auto step = [&] {
            game->Frame();
            ++n;
        };
        while (!game->race->RaceCar->isGameStart && n < 1000) {
            step();
        }
        auto* car = panel->carScript->GetTransform();
        car->SetLocalPosition({0, 0, 12});
        engine::Input::QueueKey(engine::KeyCode::Alpha1, true);
        while (panel->targetIndex == 0 && n < 2000) {
            step();
        }
        engine::Input::QueueKey(engine::KeyCode::Alpha1, false);
        for (int i = 0; i < 90; ++i) {
            step();
        }
        car->SetLocalPosition({5, 0, 18});
        car->SetLocalEulerAngles({0, 90, 0});
        while (!game->ResultOpen() && n < 5000) {
            step();
        }
        frames += n;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    TimerManager::ServerTimeSource = nullptr;
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // Each frame is 0.02 s of game time: above 1 runs faster than real time.
    state.counters["realtime_ratio"] = benchmark::Counter(frames * 0.02, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedStageThreeRaceThroughTheScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
