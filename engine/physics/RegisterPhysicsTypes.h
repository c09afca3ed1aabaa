#pragma once

namespace engine {

// Registers the physics component types with their template fields ("BoxCollider",
// "MeshCollider", "Rigidbody"). Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
