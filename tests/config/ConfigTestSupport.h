/*
 * Gives the configuration tests a known starting point: the sample file is read, parsed into a
 * StaticConfig and handed to the provider singletons. The providers and the random source are
 * shared by the whole process, so what one test puts there reaches the next unless it is reset.
 * SampleFixture does both halves, loading in SetUp and restoring in TearDown. A test without the
 * fixture must call ResetProviders itself before it relies on empty providers.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/BuffDataProvider.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/CarShopDataProvider.h"
#include "data/config/ChengJiuDataProvider.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/NewGuideDataProvider.h"
#include "data/config/ShopDataProvider.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TaskDataProvider.h"
#include "engine/Random.h"

namespace config_test {

// The environment variable wins over the path compiled in. A variable that is set but empty still
// counts as set, and the path then starts at the file system root.
inline std::string SamplePath()
{
    const char* root = std::getenv("CARSPOT_SOURCE_DIR");
    return std::string(root ? root : CARSPOT_TEST_SOURCE_DIR) + "/assets/Conf/data.json";
}

inline std::string SampleText()
{
    // Binary mode keeps the bytes as they are in the file, without newline translation on
    // platforms that do it.
    std::ifstream in(SamplePath(), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + SamplePath());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsed anew on each call, so a test can change its copy freely. Malformed text throws from
// parse.
inline nlohmann::json SampleJson()
{
    return nlohmann::json::parse(SampleText());
}

// Makes the engine's next draws of Range(0, span) give the listed indexes, in order.
inline void ScriptDraws(std::vector<std::pair<uint32_t, uint32_t>> indexInSpan)
{
    // The position is shared because the lambda may be copied and cannot change its own captures;
    // copies of the source then advance together.
    auto next = std::make_shared<size_t>(0);
    engine::Random::Current().SetSource([draws = std::move(indexInSpan), next]() -> uint32_t {
        // Drawing more often than scripted throws out_of_range. The index must be below its span.
        // For index 1 of span 3 the value is (2^32 + 2) / 3 = 1431655766; one less would still map
        // to index 0, which is why the division rounds up.
        const auto [index, span] = draws.at((*next)++);
        // The smallest 32 random bits that Range maps onto the index.
        return static_cast<uint32_t>(((static_cast<uint64_t>(index) << 32) + span - 1) / span);
    });
}

inline void RestoreRandom()
{
    // The seed is a constant, so draws after a restore do not depend on which tests ran before.
    engine::Random::Current().Seed(5489u);
}

// Forgets every provider, as at start before the configuration is loaded.
inline void ResetProviders()
{
    // The next GetInstance call starts with an empty provider. A reference taken from GetInstance
    // before the reset must not be used after it.
    MapDataProvider::m_Manager.reset();
    CarDataProvider::m_Manager.reset();
    CarShopDataProvider::m_Manager.reset();
    CarBoxDataProvider::m_Manager.reset();
    ConstValueDataProvider::m_Manager.reset();
    StringConfDataProvider::m_Manager.reset();
    TaskDataProvider::m_Manager.reset();
    ShopDataProvider::m_Manager.reset();
    ChengJiuDataProvider::m_Manager.reset();
    GuideDataProvider::m_Manager.reset();
    NewGuideDataProvider::m_Manager.reset();
    BuildingDataProvider::m_Manager.reset();
    MapEditGroupDataProvider::m_Manager.reset();
    MapEditDataProvider::m_Manager.reset();
    BuildingLevelUpDataProvider::m_Manager.reset();
    BuffDataProvider::m_Manager.reset();
    ItemDataProvider::Manager.reset();
}

// Fills the providers in the order the start-up uses.
inline void FillProviders(const StaticConfig& conf)
{
    // MapEdit rows name a group and BuildingLevelUp rows name a building, and filling either
    // throws ConfigError on a link that leads nowhere. Their group and building tables therefore
    // have to be filled first.
    MapDataProvider::GetInstance().InitJson(conf.MapsMap);
    CarDataProvider::GetInstance().InitJson(conf.CarsMap);
    CarShopDataProvider::GetInstance().InitJson(conf.CarShopMap);
    CarBoxDataProvider::GetInstance().InitJson(conf.CarboxMap);
    ConstValueDataProvider::GetInstance().InitJson(conf.BaseConfig);
    StringConfDataProvider::GetInstance().InitJson(conf.StringConfigItemMap, conf.StringConfigMap);
    TaskDataProvider::GetInstance().InitJson(conf.TasksMap);
    ShopDataProvider::GetInstance().InitJson(conf.ShopMap);
    ChengJiuDataProvider::GetInstance().InitJson(conf.ChengjiusMap);
    GuideDataProvider::GetInstance().InitJson(conf.GuideMap);
    NewGuideDataProvider::GetInstance().InitJson(conf.NewGuideMap);
    BuildingDataProvider::GetInstance().InitJson(conf.BuildingMap);
    MapEditGroupDataProvider::GetInstance().InitJson(conf.MapEditGroupMap);
    MapEditDataProvider::GetInstance().InitJson(conf.MapEditMap);
    BuildingLevelUpDataProvider::GetInstance().InitJson(conf.BuildingLevelUpMap);
    BuffDataProvider::GetInstance().InitJson(conf.BuffMap);
    ItemDataProvider::GetInstance().InitJson(conf.ItemMap);
}

// The sample, loaded and handed to fresh providers.
inline std::unique_ptr<StaticConfig> LoadSampleIntoProviders()
{
    // Done before the load, so that nothing survives from a previous fill even if reading the
    // sample throws.
    ResetProviders();
    auto conf = StaticConfig::FromString(SampleText());
    FillProviders(*conf);
    return conf;
}

// An id map of the given rows, in the given order.
template <typename Row>
IdMap<Row> MapOf(std::initializer_list<std::shared_ptr<Row>> rows)
{
    IdMap<Row> map;
    for (const auto& row : rows) {
        // The key is taken from the row itself, so rows must not be null and need their Id set
        // beforehand.
        map.insert(row->Id, row);
    }
    return map;
}

// The sample in the providers for every test, and the draws and providers reset after it.
class SampleFixture : public testing::Test {
protected:
    void SetUp() override { conf_ = LoadSampleIntoProviders(); }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so a half-used draw script does not leak
        // into the next test.
        RestoreRandom();
        ResetProviders();
    }

    // The providers share its rows, so tests can compare pointers against it. It is destroyed with
    // the fixture, after TearDown has reset the providers.
    std::unique_ptr<StaticConfig> conf_;
};

}  // namespace config_test
