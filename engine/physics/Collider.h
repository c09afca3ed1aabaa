#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// An oriented box in world space: centre, unit axes and half extents.
struct WorldBox {
    Vector3 center{0.0f};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 halfExtents{0.0f};
};

// A collider: a box in its object's local space, placed in the world by the object's pose
// and scale. A trigger reports contacts (OnTriggerEnter / Stay / Exit) instead of blocking.
// It belongs to the nearest Rigidbody on its object or an ancestor; a collider without one
// is static. While enabled on an active object it is in the physics world; disabling or
// destroying it takes it out at once, and its contacts end without an exit.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The box in the object's local space (centre and full size).
    virtual Vector3 LocalCenter() const = 0;
    virtual Vector3 LocalSize() const = 0;

    WorldBox GetWorldBox() const;
    // The point of the collider nearest to position; a point inside or on it comes back
    // unchanged (the same value, not a recomputed one).
    Vector3 ClosestPoint(const Vector3& position) const;
    // The nearest body on this object or an ancestor (inactive ones too), or null.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set while the collider is in the physics world
    int handle_ = -1;
};

}  // namespace engine
