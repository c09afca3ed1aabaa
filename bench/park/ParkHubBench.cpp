// One frame of the shown park hub on the largest layout, every slot built (gold buttons on
// every gold-making building) and every new-car place taken: the slots' gold rule, the gold
// buttons, the camera rig, the tap test and the physics sync of the park's colliders.

#include <benchmark/benchmark.h>

#include "app/GameDataManager.h"
#include "engine/render/Camera.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/MeParkingMapScene.h"
#include "park/ParkingMapBuilding.h"
#include "park/RegisterParkTypes.h"
#include "park/UIMapEditScene.h"
#include "race/CarspotController.h"
#include "tests/race/RaceGameFixture.h"

namespace {

// The logged-in game of the race tests, outside a test run.
class HubGame : public race_test::RaceGameFixture {
public:
    HubGame()
    {
        SetUp();
    }
    void TestBody() override {}

    bool Build()
    {
        const std::string id = Player()->Id;
        logic->EditPark(id, [](emulator::ParkState& park) {
            park.mapTemplateId = 103;
            for (int slot = 1; slot <= 4; ++slot) {
                park.buildings["c" + std::to_string(slot)] = {"c" + std::to_string(slot), 101, 3, slot, 40, 0};
            }
            for (int slot = 1; slot <= 2; ++slot) {
                park.buildings["s" + std::to_string(slot)] = {"s" + std::to_string(slot), 201, 2, slot, 0, 0};
            }
        });
        if (!StepUntil([&] { return Player()->ParkingMap && Player()->ParkingMap->MapTemplateId == 103; })) {
            return false;
        }
        game->showUIMain();
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        if (!scene || !scene->scriptUIMainScene || !scene->scriptUIMainScene->buildingScript) {
            return false;
        }
        auto* camera = engine::GameObject::Create("Main Camera", scene->CameraPH->GetTransform());
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        for (auto& place : scene->scriptUIMainScene->buildingScript->script->newCarCarspots) {
            place->GetComponent<CarspotController>()->IsHaveCar = true;
        }
        Settle(0.2);
        return true;
    }
    void OneFrame() { Frame(); }
};

void BM_ParkHubFrame(benchmark::State& state)
{
    HubGame hub;
    if (!hub.Build()) {
        state.SkipWithError("the park hub did not open");
        return;
    }
    for (auto _ : state) {
        hub.OneFrame();
    }
}
BENCHMARK(BM_ParkHubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
