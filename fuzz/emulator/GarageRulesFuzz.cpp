// Feeds arbitrary text to the emulator's garage rules reader: it must read the tables or
// refuse with std::runtime_error, never crash, hang or read out of bounds. Whatever reads is
// asked the questions the garage routes ask.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/emulator/game/GarageLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = nlohmann::json::parse(text, nullptr, false);
    if (config.is_discarded()) {
        return 0;
    }
    try {
        const auto rules = emulator::GarageRules::FromConfig(config);
        for (const auto& [id, car] : rules.cars) {
            for (int32_t level : {-1, 0, 1, 2, 1000, 2147483647}) {
                (void)rules.SellPrice(id, level);
            }
        }
        for (const auto& [id, group] : rules.mapGroup) {
            (void)rules.GroupOfMap(id);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
