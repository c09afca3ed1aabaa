#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Bullet's closest-hit callback, but over every collider: static ones sit in a group that
// only bodies meet, which is right for contacts and wrong for a query.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
};

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit)
{
    const float length = glm::length(ray.direction);
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !(length > 0.0f) || !std::isfinite(length)) {
        return false;
    }
    SyncAll();
    collisionWorld_->updateAabbs();
    const Vector3 dir = ray.direction / length;
    const Vector3 to = ray.origin + dir * maxDistance;
    const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
    const btVector3 end(to.x, to.y, to.z);
    ClosestHit callback(from, end);
    collisionWorld_->rayTest(from, end, callback);
    if (!callback.hasHit() || !callback.m_collisionObject) {
        return false;
    }
    Collider* collider = LiveCollider(callback.m_collisionObject->getUserIndex());
    if (!collider) {
        return false;
    }
    hit.collider = collider;
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = Vector3(callback.m_hitNormalWorld.x(), callback.m_hitNormalWorld.y(), callback.m_hitNormalWorld.z());
    return true;
}

}  // namespace engine
