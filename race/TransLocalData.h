#pragma once

#include "app/NewBackPlayData.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

// One pose sample of a car: its local pose and that of its front wheel pivots "FL" and "FR".
struct TransLocalData {
    engine::Vector3 Pos{0.0f};
    engine::Vector3 Rot{0.0f};
    engine::Vector3 Scale{1.0f};
    engine::Vector3 LeftwheelPos{0.0f};
    engine::Vector3 LeftwheelRot{0.0f};
    engine::Vector3 rightwheelPos{0.0f};
    engine::Vector3 rightwheelRot{0.0f};

    TransLocalData() = default;
    // From a car object; a missing wheel pivot reads as the origin.
    explicit TransLocalData(const engine::GameObject& car);
};
