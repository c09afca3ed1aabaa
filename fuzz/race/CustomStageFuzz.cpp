// A custom stage's answer comes from the server: any bytes must decode into a stage or be
// refused by the codec, and every item then gets a finite place or none. Never a crash, a
// hang or a read out of bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "net/messages/RespLoadEditorMap.h"
#include "race/IUIEditStagePlacement.h"

namespace {

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RespLoadEditorMap answer;
    try {
        answer.Unmarshal(std::span<const uint8_t>(data, size), 0, static_cast<int32_t>(size));
    } catch (const std::exception&) {
        return 0;
    }
    if (!answer.Items) {
        return 0;
    }
    for (const auto& [id, item] : *answer.Items) {
        if (!item) {
            continue;
        }
        for (const bool marker : {false, true}) {
            IUIEditStagePlacement place;
            if (IUIEditStagePlacement::Of(*item, marker, place) && (!Finite(place.position) || !std::isfinite(place.yaw))) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
