#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider;

// A walking body: an upright capsule (centre, height and radius in its object's space,
// unscaled) that Move shifts by a displacement, sliding along every enabled collider that
// is not a trigger and never passing through one. It moves in steps of at most half its
// radius, each followed by pushing the capsule out of what it touches, so a thin wall is
// met before the capsule's axis can reach it. Colliders on its own object and below it are
// ignored.
class CharacterController : public Component {
public:
    enum CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

    Vector3 center{0.0f, 1.0f, 0.0f};
    float height = 2.0f;
    float radius = 0.5f;

    // Moves by motion (world space); returns what the capsule touched on the way.
    std::uint32_t Move(const Vector3& motion);
    std::uint32_t collisionFlags = None;

    // The push that takes a capsule with this axis segment out of the collider, and the
    // contact's normal; false when they do not touch.
    static bool Depenetrate(const Collider& collider, const Vector3& a, const Vector3& b, float radius, Vector3& push,
                            Vector3& normal);

private:
    std::uint32_t Resolve(Vector3& position) const;
};

}  // namespace engine
