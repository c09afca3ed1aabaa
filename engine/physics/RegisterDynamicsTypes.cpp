/*
 * Describes the dynamics settings of bodies, wheels and hinges to the component registry, so
 * templates can fill them in. Two field tables cover the records nested in a wheel, FieldTraits
 * ties those tables to the field reader, and RegisterDynamicsTypes adds its components on top of
 * the basic physics registration.
 */
#include "engine/physics/RegisterDynamicsTypes.h"

#include "engine/assets/RecordFields.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// The unnamed pointer is never read; its type alone picks the overload. The table is built on the
// first call and shared by reference afterwards.
const RecordFields<WheelFrictionCurve>& RecordFieldsOf(const WheelFrictionCurve*)
{
    static const auto table = RecordFields<WheelFrictionCurve>()
                                  .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
                                  .Field("extremumValue", &WheelFrictionCurve::extremumValue)
                                  .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
                                  .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
                                  .Field("stiffness", &WheelFrictionCurve::stiffness);
    return table;
}

const RecordFields<JointSpring>& RecordFieldsOf(const JointSpring*)
{
    static const auto table = RecordFields<JointSpring>()
                                  .Field("spring", &JointSpring::spring)
                                  .Field("damper", &JointSpring::damper)
                                  .Field("targetPosition", &JointSpring::targetPosition);
    return table;
}

// Both specialisations must stand before the WheelCollider fields below, since C++ forbids
// specialising a template already instantiated for that type.
template <>
struct FieldTraits<WheelFrictionCurve> : RecordTraits<WheelFrictionCurve> {};
template <>
struct FieldTraits<JointSpring> : RecordTraits<JointSpring> {};

void RegisterDynamicsTypes()
{
    RegisterPhysicsTypes();
    auto& r = ComponentRegistry::Instance();
    r.Register<Rigidbody>("Rigidbody")
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("centerOfMass", [](Rigidbody& b, const nlohmann::json& v, const FieldContext& ctx) {
                   FieldTraits<Vector3>::Read(v, b.centerOfMass, ctx);
                   // With the flag left at its default of true, the centre just read would go
                   // unused.
                   b.automaticCenterOfMass = false;
               },
               [](const Rigidbody& from, Rigidbody& to, const CloneMap&) {
                   // The flag travels with the vector: from a source holding (0, -0.5, 0) and
                   // false, copying the vector alone would leave a fresh clone on its colliders'
                   // centroid.
                   to.centerOfMass = from.centerOfMass;
                   to.automaticCenterOfMass = from.automaticCenterOfMass;
               });
    r.Register<WheelCollider>("WheelCollider")
        .Field("center", &WheelCollider::center)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
    r.Register<HingeJoint>("HingeJoint")
        .Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("axis", &HingeJoint::axis)
        .Field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &HingeJoint::connectedAnchor);
}

}  // namespace engine
