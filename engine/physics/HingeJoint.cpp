/*
 * Enabling hands the joint to its world's DynamicsWorld and disabling or destroying takes it out;
 * a null dynamics_ skips the removal and reads as not connected.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/World.h"
#include "engine/physics/DynamicsWorld.h"

namespace engine {

bool HingeJoint::IsConnected() const { return dynamics_ && dynamics_->IsConnected(*this); }

void HingeJoint::OnEnable() { GetWorld().Extension<DynamicsWorld>().AddJoint(*this); }

void HingeJoint::OnDisable()
{
    if (dynamics_) {
        dynamics_->RemoveJoint(*this);
    }
}

void HingeJoint::OnDestroy()
{
    if (dynamics_) {
        dynamics_->RemoveJoint(*this);
    }
}

}  // namespace engine
