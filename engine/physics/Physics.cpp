/*
 * Passes ray queries on to the current world's PhysicsWorld and finds a hit's transform through
 * its collider.
 */
#include "engine/physics/Physics.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? collider->GetGameObject()->GetTransform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance)
{
    // PhysicsWorld::Current() throws without a current world; this makes that case a miss.
    if (!World::Current()) {
        return false;
    }
    return PhysicsWorld::Current().Raycast(ray, maxDistance, hit);
}

}  // namespace engine
