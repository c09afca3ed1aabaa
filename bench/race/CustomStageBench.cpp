// Building a custom stage of 200 placed items on its race screen: the entry steps and the
// screen's OnShow (base scene, holders, items, car), with the game logged in against the
// in-process emulator.

#include <benchmark/benchmark.h>

#include <memory>

#include "ui/framework/GUIManager.h"
#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDVecter3.h"
#include "net/messages/RespLoadEditorMap.h"
#include "race/RegisterCustomStageTypes.h"
#include "race/IUICustomMapSearch.h"
#include "race/StageController.h"
#include "tests/race/RaceGameFixture.h"

namespace {

class Game : public race_test::RaceGameFixture {
public:
    void TestBody() override {}
    using RaceGameFixture::SetUp;

    void Prepare()
    {
        gui->panelTemplates["IUIEditStageRacePanel"] =
            Cached<engine::Template>("Assets/ResourcesDynamic/Panels/IUIEditStageRacePanel.prefab");
    }
    void Leave()
    {
        gui->ClosePanel("IUIEditStageRacePanel");
        Root().EndRace();
    }
    GameApplication* App() const { return game; }
};

// A start, two targets and scenery (cones and fences) on a grid, with a few parked cars.
RespLoadEditorMap StageOfItems(int count)
{
    RespLoadEditorMap answer;
    answer.Code = "200";
    answer.BaseId = 1;
    answer.Items = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDEditorMapItem>>>();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<GDEditorMapItem>();
        item->Id = "i" + std::to_string(i);
        item->TemplateId = i == 0 ? 1001 : i == 1 ? 1002 : i == 2 ? 1004 : i % 20 == 0 ? 2001 : i % 2 ? 3001 : 3002;
        item->Position = std::make_shared<GDVecter3>();
        item->Position->X = static_cast<float>((i % 20) * 300 - 3000);
        item->Position->Z = static_cast<float>((i / 20) * 600 + 1800);
        item->Rotation = std::make_shared<GDVecter3>();
        item->Rotation->Y = static_cast<float>((i * 37) % 360);
        answer.Items->Put(item->Id, item);
    }
    return answer;
}

void BM_BuildCustomStageOf200Items(benchmark::State& state)
{
    auto game = std::make_unique<Game>();
    game->SetUp();
    game->Prepare();
    const auto answer = StageOfItems(200);
    for (auto _ : state) {
        if (!IUICustomMapSearch::Enter(game->App(), answer, answer.Code)) {
            state.SkipWithError("the custom stage did not open");
            break;
        }
        state.PauseTiming();
        game->Leave();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BuildCustomStageOf200Items)->Unit(benchmark::kMillisecond);

}  // namespace

