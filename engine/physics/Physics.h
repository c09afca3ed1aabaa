#pragma once

// Scene queries of the current world's physics layer.
//
//   engine::RaycastHit hit;
//   if (engine::Physics::Raycast(camera->ScreenPointToRay(point), hit, 9999.0f)) { ... hit.collider ... }

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class Physics {
public:
    // The nearest enabled collider (triggers included, as touches expect) that the ray meets
    // within maxDistance of its origin; false, and hit untouched, when there is none or no
    // world is current.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
};

}  // namespace engine
