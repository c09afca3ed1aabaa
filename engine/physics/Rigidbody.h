#pragma once

#include "engine/Component.h"

namespace engine {

// A body that owns the colliders on its object and below it (up to the next body). A
// kinematic body moves only when its transform is set; the physics world follows it after
// every fixed step. Only kinematic bodies are simulated so far: a dynamic one behaves as a
// kinematic one until the dynamics are built on the same world.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = true;
    float mass = 1.0f;
};

}  // namespace engine
