// Costs of the content layer: reading the catalog and finding labels, matching version
// ranges, and instantiating a template.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/TestDriver.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Instantiate.h"
#include "engine/semver/SemVerRange.h"

namespace {

// Generates JSON text for catalogs and templates of a chosen size and times the engine's parsing,
// label lookup, version range and instantiation code on it. Inputs are built before each timed
// loop, so only the named operation is measured, with destruction added in the instantiation
// benchmark.
std::string Catalog(int entries)
{
    std::string s = R"({"entries": [)";
    for (int i = 0; i < entries; ++i) {
        // The comma goes before every entry but the first, so the array stays valid JSON, even
        // with no entries. Entry 1 has a key ending in clip1.ogg and the file Sound/clip1.json.
        s += (i ? "," : "") + std::string(R"({"key": "Assets/ResourcesDynamic/Sound/clip)") + std::to_string(i) +
             R"(.ogg", "file": "Sound/clip)" + std::to_string(i) + R"(.json", "kind": "audioclip", "labels": ["LoadOnStart"]})";
    }
    return s + "]}";
}

void BM_CatalogParse(benchmark::State& state)
{
    const std::string text = Catalog(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::AssetCatalog::Parse(text));
    }
}
BENCHMARK(BM_CatalogParse)->Arg(100)->Arg(1000);

void BM_LocateLabel(benchmark::State& state)
{
    const auto catalog = engine::AssetCatalog::Parse(Catalog(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // Every generated entry carries this label, so the matches grow with the catalog size.
        benchmark::DoNotOptimize(catalog.Locate("LoadOnStart"));
    }
}
BENCHMARK(BM_LocateLabel)->Arg(100)->Arg(1000);

void BM_RangeMatch(benchmark::State& state)
{
    const auto range = engine::SemVerRange::Parse(">=1.2.3 <2.0.0-0 || ~3.1 || 4.x - 5.2.1 || ^0.9.1");
    // 4.7.0 is outside the first two alternatives and inside the third, which spans 4.0.0 to
    // 5.2.1.
    const auto version = engine::SemVersion::Parse("4.7.0");
    for (auto _ : state) {
        benchmark::DoNotOptimize(range.IsSatisfied(version));
    }
}
BENCHMARK(BM_RangeMatch);

void BM_RangeParse(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::SemVerRange::Parse(">=1.2.3 <2.0.0-0 || ~3.1 || 4.x - 5.2.1 || ^0.9.1"));
    }
}
BENCHMARK(BM_RangeParse);

struct Cell : engine::Component {
    int value = 0;
    engine::Ref<engine::GameObject> parent;
};

void BM_InstantiateTemplate(benchmark::State& state)
{
    engine::TestDriver driver;
    engine::ComponentRegistry registry;
    // The names registered here must match the type and field names in the JSON below.
    registry.Register<Cell>("Cell").Field("value", &Cell::value).Field("parent", &Cell::parent);
    std::string children;
    for (int i = 0; i < state.range(0); ++i) {
        children += (i ? "," : "") + std::string(R"({"name": "c)") + std::to_string(i) +
                    R"(", "components": [{"type": "Cell", "fields": {"value": 3, "parent": {"ref": ""}}}]})";
    }
    const auto t = engine::Template::Read("Grid", R"({"name": "Grid", "children": [)" + children + "]}", "Grid");
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(*t, nullptr, false, registry);
        // Destroyed within the timed loop, so the figure covers creation and removal, and the
        // scene does not grow between iterations.
        engine::DestroyImmediate(go);
    }
}
// The argument counts children; the Grid root comes on top, so 10 means eleven objects per
// iteration.
BENCHMARK(BM_InstantiateTemplate)->Arg(10)->Arg(100);

}  // namespace
