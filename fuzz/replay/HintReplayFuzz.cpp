// Hint replays come from the server: any bytes must be read into a replay whose every frame
// holds nine finite numbers, or refused with a ReplayFormatError, never crash, hang or read
// out of bounds. What is read writes and reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/NewBackPlayData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        NewGameBackPlayData replay = NewGameBackPlayData::Parse(text);
        for (const auto& frame : replay.list) {
            for (float v : frame.Values()) {
                if (!std::isfinite(v)) {
                    __builtin_trap();
                }
            }
        }
        const auto again = NewGameBackPlayData::Parse(replay.ToJson());
        if (again.list.size() != replay.list.size() || again.mapId != replay.mapId) {
            __builtin_trap();
        }
        replay.Init();
        try {
            replay.CheckFor(replay.mapId, 3);
        } catch (const ReplayFormatError&) {
        }
    } catch (const ReplayFormatError&) {
    }
    return 0;
}
