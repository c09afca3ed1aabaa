#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class DynamicsWorld;
class Rigidbody;

// Ties the body on this object to connectedBody (or to the world when it is missing) at
// anchor, leaving one turn free about axis (both in this object's space). With
// autoConfigureConnectedAnchor the connected body's anchor is where the anchor stands when
// the joint is made; otherwise connectedAnchor, in the connected body's space. The two
// bodies do not collide with each other. The joint is made in the first fixed step in
// which both bodies are simulated, and undone when either leaves or the joint is disabled.
class HingeJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.0f};
    Vector3 axis{1.0f, 0.0f, 0.0f};
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{0.0f};

    // True while the joint holds in the dynamics.
    bool IsConnected() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DynamicsWorld;
    DynamicsWorld* dynamics_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
