/*
 * Holds the parts of a wheel that need no simulation step: the tyre grip curve, the wheel's pose,
 * its settings and the search for its body. DynamicsWorld, a friend, runs the wheel between enable
 * and disable, sharing the private spin and suspension state used here.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const
{
    const float x = std::fabs(slip);
    if (!std::isfinite(x) || !std::isfinite(extremumSlip) || !std::isfinite(extremumValue) ||
        !std::isfinite(asymptoteSlip) || !std::isfinite(asymptoteValue)) {
        return 0.0f;
    }
    float v;
    if (x < extremumSlip) {
        // Rises steeply from no slip and meets the extremum flat.
        const float t = x / extremumSlip;
        // With the default curve, slip 0.2 gives t = 0.5 and grip 0.75. Reaching this branch means
        // extremumSlip > x >= 0, so the division is never by zero.
        v = extremumValue * (1.0f - (1.0f - t) * (1.0f - t));
    } else if (x < asymptoteSlip) {
        const float t = (x - extremumSlip) / (asymptoteSlip - extremumSlip);
        v = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    } else {
        v = asymptoteValue;
    }
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const
{
    const Transform* t = GetTransform();
    const float travel = std::max(std::isfinite(suspensionDistance) ? suspensionDistance : 0.0f, 0.0f);
    // A negative extension_, its initial value, places the wheel at full travel; a larger one than
    // the travel is cut to it.
    const float extension = extension_ < 0.0f ? travel : std::min(extension_, travel);
    position = t->TransformPoint(center) - t->Up() * extension;
    rotation = t->Rotation() * EulerToQuaternion(Vector3(spinAngle_, std::isfinite(steerAngle) ? steerAngle : 0.0f, 0.0f));
}

void WheelCollider::SetRpm(float rpm)
{
    rpm_ = std::isfinite(rpm) ? rpm : 0.0f;
    // Both units are updated together: 60 rpm is about 6.283 radians per second.
    omega_ = rpm_ * 6.28318530718f / 60.0f;
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold)
{
    substepThreshold_ = std::isfinite(speedThreshold) ? speedThreshold : 0.0f;
    stepsBelow_ = std::clamp(stepsBelowThreshold, 1, 1000);
    stepsAbove_ = std::clamp(stepsAboveThreshold, 1, 1000);
}

Rigidbody* WheelCollider::AttachedRigidbody() const
{
    // Starts at the wheel's own object and climbs to the root; the nearest body wins, kinematic or
    // not.
    for (Transform* t = GetTransform(); t; t = t->Parent()) {
        if (auto* body = t->GetGameObject()->GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

void WheelCollider::OnEnable() { GetWorld().Extension<DynamicsWorld>().AddWheel(*this); }

void WheelCollider::OnDisable()
{
    if (dynamics_) {
        dynamics_->RemoveWheel(*this);
    }
}

void WheelCollider::OnDestroy()
{
    if (dynamics_) {
        dynamics_->RemoveWheel(*this);
    }
}

}  // namespace engine
