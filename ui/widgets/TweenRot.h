#pragma once

#include "engine/Component.h"

// Spins its object about its own x (tweenType 1), y (2) or -z (3) axis at speed x 10
// degrees a second.
class TweenRot : public engine::Component {
public:
    int tweenType = 3;
    float speed = 10.0f;
    void Update() override;
};
