// Load time of the configuration file, next to what a JSON library alone takes to parse the
// same text (simdjson's document parser, and the JSON library of the tools): for the sample
// and for a file a hundred times its size. BM_LoadRatios times the load and the bare simdjson
// parse side by side and prints the load as a multiple of the parse.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "bench/MedianTime.h"
#include "data/config/StaticConfig.h"

namespace {

std::string SampleText()
{
    const char* root = std::getenv("CARSPOT_SOURCE_DIR");
    const std::string path = std::string(root ? root : CARSPOT_DEFAULT_SOURCE_DIR) + "/assets/Conf/data.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every table repeated `times` times with fresh ids; linked columns keep naming the rows of
// the first copy, so the file still links.
std::string Enlarged(const std::string& sample, int times)
{
    const nlohmann::json base = nlohmann::json::parse(sample);
    nlohmann::json big = base;
    for (auto& [name, table] : big.items()) {
        if (!table.is_array()) {
            continue;
        }
        const nlohmann::json rows = table;
        for (int copy = 1; copy < times; ++copy) {
            for (nlohmann::json row : rows) {
                auto& id = row["Id"];
                if (id.is_string()) {
                    id = id.get<std::string>() + "_" + std::to_string(copy);
                } else {
                    id = id.get<int64_t>() + 1000000LL * copy;
                }
                table.push_back(std::move(row));
            }
        }
    }
    return big.dump();
}

const std::string& Sample()
{
    static const std::string text = SampleText();
    return text;
}

const std::string& Large()
{
    static const std::string text = Enlarged(Sample(), 100);
    return text;
}

void Load(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        auto conf = StaticConfig::FromString(text);
        benchmark::DoNotOptimize(conf);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

void ParseOnly(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

// The whole text parsed into simdjson's document, every value checked, nothing mapped.
void SimdjsonParse(simdjson::dom::parser& parser, const simdjson::padded_string& padded)
{
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) {
        throw std::runtime_error("simdjson refused the file");
    }
    benchmark::DoNotOptimize(root);
}

void BareParse(benchmark::State& state, const std::string& text)
{
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        SimdjsonParse(parser, padded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void Ratio(benchmark::State& state, const std::string& text, int calls)
{
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    std::vector<std::vector<double>> rounds;
    for (auto _ : state) {
        rounds = bench_support::AlternatingRounds(
            {
                {[&] { benchmark::DoNotOptimize(StaticConfig::FromString(text)); }, calls},
                {[&] { SimdjsonParse(parser, padded); }, calls},
            },
            21);
    }
    state.counters["load_us"] = bench_support::Median(rounds[0]) / 1000;
    state.counters["simdjson_parse_us"] = bench_support::Median(rounds[1]) / 1000;
    state.counters["load_per_parse"] = bench_support::MedianRatio(rounds[0], rounds[1]);
}

void BM_LoadRatios_Sample(benchmark::State& state) { Ratio(state, Sample(), 50); }
void BM_LoadRatios_Large(benchmark::State& state) { Ratio(state, Large(), 1); }
void BM_LoadSample(benchmark::State& state) { Load(state, Sample()); }
void BM_ParseSampleSimdjsonOnly(benchmark::State& state) { BareParse(state, Sample()); }
void BM_ParseLargeSimdjsonOnly(benchmark::State& state) { BareParse(state, Large()); }
void BM_ParseSampleJsonOnly(benchmark::State& state) { ParseOnly(state, Sample()); }
void BM_LoadLarge(benchmark::State& state) { Load(state, Large()); }
void BM_ParseLargeJsonOnly(benchmark::State& state) { ParseOnly(state, Large()); }

}  // namespace

BENCHMARK(BM_LoadRatios_Sample)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRatios_Large)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseSampleSimdjsonOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseLargeSimdjsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSampleJsonOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargeJsonOnly)->Unit(benchmark::kMillisecond);
