// The wheel-collider truck with its trailer: one fixed step (10 wheels, 20 sub-steps each),
// and a minute of driving as a multiple of real time.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Input.h"
#include "race/RegisterRaceTypes.h"
#include "race/TruckController.h"

using namespace engine;

namespace {

// The static keeps the template after the local AssetSystem is gone, so later calls skip the load.
// A failed load throws with the cache still null, and the next call tries again.
std::shared_ptr<Template> Truck()
{
    static std::shared_ptr<Template> cached;
    if (!cached) {
        AssetSystem assets;
        // Without the variable, assets are looked up under the working directory.
        const char* src = std::getenv("CARSPOT_SOURCE_DIR");
        assets.SetContentRoot(std::filesystem::path(src ? src : ".") / "assets");
        assets.Initialize();
        assets.Update();
        auto op = assets.LoadAsset("Assets/ResourcesDynamic/Prefab/Cars/Truck_01.prefab", AssetKind::Template);
        // Loading advances through Update; the cap of ten keeps a load that never finishes from
        // looping forever.
        for (int i = 0; i < 10 && !op->IsDone(); ++i) {
            assets.Update();
        }
        cached = std::dynamic_pointer_cast<Template>(op->Result());
        if (!cached) {
            throw std::runtime_error("no truck template in the content pack under " + (std::filesystem::path(src ? src : ".") / "assets").string());
        }
    }
    return cached;
}

void Spawn()
{
    RegisterRaceTypes();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the truck starts 0.1
    // above it.
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->size = Vector3(4000.0f, 1.0f, 4000.0f);
    Instantiate(*Truck())->GetTransform()->SetPosition({0.0f, 0.1f, 0.0f});
}

void BM_TruckFixedStep(benchmark::State& state)
{
    TestDriver driver;
    Spawn();
    // 50 steps of 0.02 s give the truck one simulated second to settle, outside the timing.
    for (int i = 0; i < 50; ++i) {
        driver.Step(0.02f);
    }
    // No release is queued, so W stays down through the timed steps.
    Input::QueueKey(KeyCode::W, true);
    for (auto _ : state) {
        driver.Step(0.02f);  // one frame of one fixed step
    }
}
BENCHMARK(BM_TruckFixedStep);

void BM_TruckMinuteOfDriving(benchmark::State& state)
{
    for (auto _ : state) {
        // Driver set-up and spawning count towards the measured time.
        TestDriver driver;
        Spawn();
        Input::QueueKey(KeyCode::W, true);
        // 3000 steps of 0.02 s make the 60 s used in the counter below; change them together. D
        // joins W at step 1500, after 30 s.
        for (int i = 0; i < 3000; ++i) {
            if (i == 1500) {
                Input::QueueKey(KeyCode::D, true);
            }
            driver.Step(0.02f);
        }
    }
    // Simulated seconds per second of wall time.
    state.counters["x_realtime"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TruckMinuteOfDriving)->Unit(benchmark::kMillisecond);

}  // namespace
