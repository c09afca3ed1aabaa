/*
 * Holds each trailer wheel as a pair, the physics collider and the visual transform that follows
 * it.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/WheelCollider.h"

struct TrailerWheelInfo {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> visual;
    float brakeTorque = 0.0f;
};

struct TrailerAxleInfo {
    TrailerWheelInfo leftWheel;
    TrailerWheelInfo rightWheel;
};
