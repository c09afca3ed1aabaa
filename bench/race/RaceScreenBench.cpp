// The race screen's cost: stage 3 raced through "RacePanel" against the in-process
// emulator by the input script tools/scenario/scripts/race-stage-3.txt, from the countdown
// to the result screen (both slots driven into and parked from the keys), as frames per
// wall second and as simulated seconds per wall second. The player first finishes stages 1
// and 2 with the requests their races end with, so the server opens stage 3 as it would for
// anyone who got there.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/TimerManager.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "race/RacePanelController.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

// The screen tests' logged-in game, used outside a test.
class Game : public race_test::RaceGameFixture {
public:
    void TestBody() override {}
    using RaceGameFixture::Frame;
    using RaceGameFixture::Player;
    using RaceGameFixture::SetUp;
    using RaceGameFixture::StepUntil;

    // Ends stages 1 and 2 as completed races do; false when the server refuses.
    bool FinishStagesBeforeThree()
    {
        for (int32_t stage : {1, 2}) {
            auto end = Player()->RequestEndRaceAtlas(stage, 10.0f, EMRaceResult::Completed, 1001, 0.0f, 20000);
            if (!StepUntil([&] { return !end.IsPending(); }) || !end.IsResolved()) {
                return false;
            }
        }
        return true;
    }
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
    bool PanelOpen(const std::string& name) const
    {
        IPanel* p = gui->GetPanel(name);
        return p && p->gameObject()->ActiveInHierarchy();
    }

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
        if (!game->Player() || !game->FinishStagesBeforeThree()) {
            state.SkipWithError("the player did not log in or could not finish stages 1 and 2");
            break;
        }
        RacePanelController* panel = game->Open();
        scenario::ScenarioPlayer player(
            scenario::ScenarioScript::ReadFile(race_test::SourceDir() / "tools" / "scenario" / "scripts" / "race-stage-3.txt"),
            [&game](const std::string& name) { return game->PanelOpen(name); });
        if (!panel) {
            state.SkipWithError("the race screen did not open");
            break;
        }
        state.ResumeTiming();
        int n = 0;
        while (player.GetState() == scenario::ScenarioPlayer::State::Running && n < 10000) {
            game->Frame();
            ++n;
            player.Tick();
        }
        if (player.GetState() != scenario::ScenarioPlayer::State::Finished || !game->ResultOpen()) {
            state.SkipWithError(("the script did not reach the result: " + player.Failure()).c_str());
            break;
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
