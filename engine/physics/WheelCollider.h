#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class DynamicsWorld;
class Rigidbody;

// A tyre's grip against its slip: from (0, 0) it rises to (extremumSlip, extremumValue),
// then falls to (asymptoteSlip, asymptoteValue) and stays there; both pieces are smooth
// (cubic, flat at the extremum). The grip times stiffness times the wheel's load is the
// force. Longitudinal slip is (surface speed - ground speed) / ground speed; sideways slip
// is sideways speed / rolling speed (both with a floor on the speed below).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Grip at |slip| (never negative; a malformed curve reads as no grip, never NaN).
    float Evaluate(float slip) const;
};

// The suspension spring: force = spring * (compression - rest) + damper * compression speed,
// never pulling. targetPosition is the rest point along the travel: 1 fully extended,
// 0 fully compressed.
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

// A wheel on the nearest dynamic Rigidbody above it, simulated as a ray-cast wheel: the
// suspension hangs from `center` (in the object's space) down the object's -y axis for
// suspensionDistance; a ray of suspensionDistance + radius (the own body excluded) finds
// the ground. The wheel's spin is its own state: motor torque drives it, brake torque
// slows it towards zero and never past it, and the tyre's reaction acts on it; the tyre
// pushes the body at the contact with the friction curves times the suspension load. The
// body's vehicle sub-steps split each fixed step for this. The wheel steers about the
// object's up axis by steerAngle (degrees; positive turns right).
class WheelCollider : public Component {
public:
    // Template fields.
    Vector3 center{0.0f};
    float radius = 0.5f;
    float mass = 20.0f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Written by the game each step (newton metres, degrees).
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    // Read back: revolutions per minute (positive rolling forward), ground contact.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // Suspension force over the last fixed step, the mean of its sub-steps (newtons).
    float load() const { return load_; }
    // Sets the spin (revolutions per minute), as a restored vehicle's or a test's state.
    void SetRpm(float rpm);
    // The wheel's centre and rotation (steer, then spin about its axle) in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Sub-steps of the body this wheel is on: below speedThreshold (m/s) stepsBelow per
    // fixed step, else stepsAbove (each at least 1).
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DynamicsWorld;
    DynamicsWorld* dynamics_ = nullptr;
    int slot_ = -1;
    // Spin (radians per second) and the accumulated spin angle (degrees).
    float omega_ = 0.0f;
    float spinAngle_ = 0.0f;
    float rpm_ = 0.0f;
    bool grounded_ = false;
    float load_ = 0.0f;
    // Extension of the suspension after the last step (0 compressed .. suspensionDistance).
    float extension_ = -1.0f;
    float substepThreshold_ = 5.0f;
    int stepsBelow_ = 1;
    int stepsAbove_ = 1;
};

}  // namespace engine
