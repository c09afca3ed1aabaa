// Input scripts are files a user writes: any bytes must be read into steps or rejected
// with a ScenarioError naming a line, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto script = scenario::ScenarioScript::Read(text);
        for (const auto& step : script.steps) {
            if (!step || step->line <= 0) {
                __builtin_trap();
            }
        }
    } catch (const scenario::ScenarioError& e) {
        if (e.Line() < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
