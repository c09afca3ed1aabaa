/*
 * Supplies the collider's local box straight from two fields, a unit cube by default.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    Vector3 LocalCenter() const override { return center; }
    Vector3 LocalSize() const override { return size; }
};

}  // namespace engine
