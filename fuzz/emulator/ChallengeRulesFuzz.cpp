// Feeds arbitrary text to the emulator's challenge rules reader: it must read the tables or
// refuse with std::runtime_error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/emulator/game/ChallengeLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = nlohmann::json::parse(text, nullptr, false);
    if (config.is_discarded()) {
        return 0;
    }
    try {
        (void)emulator::ChallengeRules::FromConfig(config);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
