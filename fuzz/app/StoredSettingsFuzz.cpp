// The stored-settings file and the local save record inside it come from the device's
// storage: any bytes must be rejected with an error, never crash or hang.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "app/GameSaveData.h"
#include "engine/platform/StoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto values = engine::StoredSettings::Parse(text);
        // A stored float is always a finite number, whatever the file held.
        for (const auto& [key, value] : values) {
            if (const auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
                __builtin_trap();
            }
        }
        auto again = engine::StoredSettings::Parse(engine::StoredSettings::Serialize(values));
        if (again.size() != values.size()) {
            __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
    try {
        (void)GameSaveData::FromJson(text);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
