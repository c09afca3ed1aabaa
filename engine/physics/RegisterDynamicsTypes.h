#pragma once

namespace engine {

// Registers the physics types (RegisterPhysicsTypes) and the dynamics on top of them: the
// Rigidbody's dynamic fields, "WheelCollider" and "HingeJoint". Safe to call more than once.
void RegisterDynamicsTypes();

}  // namespace engine
