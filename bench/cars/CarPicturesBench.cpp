// The cost of a car picture: a request for a car whose stage exists (a new texture and the
// restarted hide) against the first request, which makes the stage and places the model.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "cars/RenderModelController.h"
#include "data/config/ConfigRows.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/RenderTexture.h"
#include "main/GameComposition.h"
#include "tests/race/RaceTestSupport.h"

namespace {

// Times RenderModelController::LoadTex on a controller that has already served a request and on
// one that has not. Pictures registers the composition, builds the game, one car row and the stage
// template, and puts the car's prefab in the assets manager's cache under the row's PrefabUrl().
// Each benchmark owns one Pictures and asks it for controllers, every one a new instance of the
// stage template.
struct Pictures {
    Pictures()
    {
        GameComposition::Register();
        game = std::make_unique<GameApplication>();
        car = std::make_shared<Cars>();
        car->Id = 1001;
        car->Prefab = "Car_1001";
        car->CamPos = {0.0f, 1.6f, -5.5f};
        car->CamRot = {10.0f, 0.0f, 0.0f};
        game->assetsManager->cache[car->PrefabUrl()] =
            content.Load<engine::Template>("Assets/ResourcesDynamic/Prefab/Cars/Car_1001.prefab");
        stageTemplate = content.Load<engine::Template>(RenderModelController::PrefabKey);
    }
    RenderModelController* NewController()
    {
        engine::GameObject* go = engine::Instantiate(*stageTemplate);
        return go->GetComponent<RenderModelController>();
    }

    // Members are destroyed in reverse order, so the game goes before the driver and the content
    // it was set up with.
    race_test::Content content;
    engine::TestDriver driver;
    std::unique_ptr<GameApplication> game;
    std::shared_ptr<Cars> car;
    std::shared_ptr<engine::Template> stageTemplate;
};

void BM_LoadTexStageExists(benchmark::State& state)
{
    Pictures p;
    RenderModelController* pictures = p.NewController();
    // This untimed call takes the first-request cost, so the loop measures only repeats on the
    // same controller.
    benchmark::DoNotOptimize(pictures->LoadTex(p.game.get(), 256, 256, p.car));
    for (auto _ : state) {
        benchmark::DoNotOptimize(pictures->LoadTex(p.game.get(), 256, 256, p.car));
    }
}
BENCHMARK(BM_LoadTexStageExists);

void BM_LoadTexFirstRequest(benchmark::State& state)
{
    Pictures p;
    for (auto _ : state) {
        // Instantiating the controller stays off the clock; only LoadTex is timed.
        state.PauseTiming();
        RenderModelController* pictures = p.NewController();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pictures->LoadTex(p.game.get(), 256, 256, p.car));
        state.PauseTiming();
        // Destroying the object each round keeps earlier controllers from piling up in the scene
        // and slowing later rounds.
        engine::DestroyImmediate(pictures->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTexFirstRequest);

}  // namespace
