#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

// The coin that jumps off the race car: thrown at Angle degrees with speed Power, it falls
// under Gravity at _speed times its pace and vanishes after _delaytime seconds.
class CurvedMoveEffect : public engine::Component {
public:
    float Power = 8.0f;
    float Angle = 85.0f;
    float Gravity = -20.0f;
    engine::Vector3 MoveSpeed{0.0f, 0.0f, 0.0f};
    engine::Vector3 GritySpeed{0.0f, 0.0f, 0.0f};
    float dTime = 0.0f;
    engine::Vector3 currentAngle{0.0f, 0.0f, 0.0f};
    bool isPlay = false;
    float _delaytime = 0.6f;
    float _speed = 2.0f;

    void Play(float angle);
    void End();
    void FixedUpdate() override;

private:
    std::uint64_t endTimer_ = 0;
};
