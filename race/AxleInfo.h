#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/WheelCollider.h"

// One wheel of a truck axle: its collider, the visible wheel that follows it, and what the
// drive step gave it last.
struct WheelInfo {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> visual;
    float torque = 0.0f;
    float brakeTorque = 0.0f;
    bool slip = false;
};

// An axle of the truck: driven (motor) and/or steered, with its share of the steering angle
// (steerCoeff, signed, so a rear axle can steer against the front).
struct AxleInfo {
    WheelInfo leftWheel;
    WheelInfo rightWheel;
    bool motor = true;
    bool steering = false;
    float steerCoeff = 0.0f;
    float torque = 0.0f;
    float axleRpm = 0.0f;
    bool axleSlip = false;
};
