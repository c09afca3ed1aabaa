// Feeds arbitrary text to the configuration loader: it must load or refuse with a
// ConfigError, never crash, hang or read out of bounds. Whatever loads is also handed to
// the providers and read back, as the start-up would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/ConfigError.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto conf = StaticConfig::FromString(text);
        StringConfDataProvider::GetInstance().InitJson(conf->StringConfigItemMap, conf->StringConfigMap);
        BuildingDataProvider::GetInstance().InitJson(conf->BuildingMap);
        MapEditGroupDataProvider::GetInstance().InitJson(conf->MapEditGroupMap);
        // A linked configuration always fills the providers that read other tables.
        MapEditDataProvider::GetInstance().InitJson(conf->MapEditMap);
        BuildingLevelUpDataProvider::GetInstance().InitJson(conf->BuildingLevelUpMap);
        for (const auto& [id, row] : conf->StringConfigItemMap) {
            (void)StringConfDataProvider::GetInstance().GetValue(id);
        }
    } catch (const ConfigError&) {
    }
    return 0;
}
