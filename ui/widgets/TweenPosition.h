#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Moves its object between two local positions and back, without end, on unscaled time.
class TweenPosition : public engine::Component {
public:
    engine::Vector3 from{0.0f, 0.0f, 0.0f};
    engine::Vector3 to{0.0f, 0.0f, 0.0f};
    float duration = 1.0f;
    void Start() override;
};
