#pragma once

#include "engine/Math.h"

namespace engine {

class Collider;
class Transform;

// The nearest collider a ray met: where, how far along the ray, and the box face's normal.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Transform* transform() const;
};

}  // namespace engine
