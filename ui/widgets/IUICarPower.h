#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A car's power points with a background that widens with the number of digits.
class IUICarPower : public engine::Component {
public:
    engine::Ref<engine::Text> labCurPower;
    engine::Ref<engine::Image> bgCarPower;

    void SetPower(int32_t carId);
    // The background's width for a power value.
    static int WidthFor(int64_t power);
};
