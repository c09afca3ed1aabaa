#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class DynamicsWorld;

// A body that owns the colliders on its object and below it (up to the next body). A
// kinematic body moves only when its transform is set; the physics world follows it after
// every fixed step. A body that is not kinematic is simulated by the world's dynamics
// (DynamicsWorld): its colliders form one compound shape, it falls, collides, carries its
// wheel colliders and joints, and its pose is written back after each fixed step.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = true;
    float mass = 1.0f;
    // Velocity lost per second: v /= 1 + drag * dt each fixed step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // In the body's own space; used unless automaticCenterOfMass (the centroid of the colliders).
    Vector3 centerOfMass{0.0f};
    bool automaticCenterOfMass = true;

    // World-space velocities (metres and radians per second). Set on a body that is not in
    // the dynamics yet, they are its starting values.
    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // The centre of mass in world space.
    Vector3 GetWorldCenterOfMass() const;
    // A force for the next fixed step, at the centre of mass or at a world point.
    void AddForce(const Vector3& force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position);
    // True while the dynamics simulate the body (enabled, active, not kinematic).
    bool IsSimulated() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DynamicsWorld;
    DynamicsWorld* dynamics_ = nullptr;  // set while the body is registered there
    int slot_ = -1;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
};

}  // namespace engine
