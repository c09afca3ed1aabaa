/*
 * Forwards a body's velocities and forces to its Bullet body while DynamicsWorld simulates it, and
 * falls back to stored values otherwise. Enabling registers the component there, disabling or
 * destroying removes it, and the accessors look the Bullet body up afresh on every call.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/DynamicsWorld.h"

namespace engine {

namespace {
btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 Gl(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
}  // namespace

Vector3 Rigidbody::GetVelocity() const
{
    if (const btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        return Gl(b->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v)
{
    // Stored even when a live body takes the value too, so a velocity set before simulation starts
    // is not lost.
    velocity_ = v;
    if (btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        b->setLinearVelocity(Bt(v));
    }
}

Vector3 Rigidbody::GetAngularVelocity() const
{
    if (const btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        return Gl(b->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w)
{
    angularVelocity_ = w;
    if (btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        b->setAngularVelocity(Bt(w));
    }
}

Vector3 Rigidbody::GetWorldCenterOfMass() const
{
    if (const btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        return Gl(b->getCenterOfMassPosition());
    }
    return GetTransform()->TransformPoint(centerOfMass);
}

void Rigidbody::AddForce(const Vector3& force)
{
    // Without a simulated body the force is dropped, not saved for later.
    if (btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        b->applyCentralForce(Bt(force));
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position)
{
    if (btRigidBody* b = dynamics_ ? dynamics_->BodyOf(*this) : nullptr) {
        // Bullet wants the lever arm from the centre of mass, not a world point: position x = 2
        // with the centre at 0.5 gives 1.5.
        b->applyForce(Bt(force), Bt(position) - b->getCenterOfMassPosition());
    }
}

bool Rigidbody::IsSimulated() const { return dynamics_ && dynamics_->BodyOf(*this) != nullptr; }

void Rigidbody::OnEnable() { GetWorld().Extension<DynamicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable()
{
    if (dynamics_) {
        dynamics_->RemoveBody(*this);
    }
}

void Rigidbody::OnDestroy()
{
    // The pointer is null when the body is not registered, for example if it was never enabled.
    if (dynamics_) {
        dynamics_->RemoveBody(*this);
    }
}

}  // namespace engine
