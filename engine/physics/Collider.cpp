/*
 * Computes a collider's world box from its object's matrix, answers nearest-point and owning-body
 * queries, and enters or leaves the physics world as the component is enabled, disabled or
 * destroyed. The box is worked out anew on each call, so it follows the transform without a cache.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

WorldBox Collider::GetWorldBox() const
{
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Vector3 size = LocalSize();
    WorldBox box;
    box.center = Vector3(m * Vector4(LocalCenter(), 1.0f));
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis(m[i]);
        const float length = glm::length(axis);
        // A matrix column's length is the scale on that axis. A column scaled to zero has no
        // direction, so the plain unit axis stands in and the half extent becomes zero.
        box.axes[i] = length > 0.0f ? axis / length : Vector3(i == 0, i == 1, i == 2);
        // Size 2 under scale 3 gives a half extent of 3; a negative size counts by its magnitude.
        box.halfExtents[i] = std::fabs(size[i]) * 0.5f * length;
    }
    return box;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const
{
    const WorldBox box = GetWorldBox();
    const Vector3 d = position - box.center;
    float local[3];
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        local[i] = glm::dot(d, box.axes[i]);
        // A hair of tolerance for the rounding of the box's own pose, so a point on a face
        // counts as on it.
        const float tolerance = 1e-6f * std::fmax(1.0f, box.halfExtents[i]);
        if (std::fabs(local[i]) > box.halfExtents[i] + tolerance) {
            inside = false;
        }
    }
    if (inside) {
        return position;
    }
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        // Clamping along each box axis gives the nearest point: with half extents 1 at the origin,
        // (3, 0.5, 0) becomes (1, 0.5, 0).
        out += box.axes[i] * std::fmin(std::fmax(local[i], -h), h);
    }
    return out;
}

Rigidbody* Collider::AttachedRigidbody() const
{
    for (Transform* t = GetTransform(); t; t = t->Parent()) {
        if (auto* body = t->GetGameObject()->GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() { GetWorld().Extension<PhysicsWorld>().Add(*this); }

void Collider::OnDisable()
{
    if (physics_) {
        physics_->Remove(*this);
    }
}

void Collider::OnDestroy()
{
    // The pointer is set only while the collider is registered, so destruction after a disable
    // does nothing here.
    if (physics_) {
        physics_->Remove(*this);
    }
}

}  // namespace engine
