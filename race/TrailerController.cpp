/*
 * Finds the towing object through the hinge joint once at start, then in every fixed step copies
 * that truck's brake flag onto the trailer's wheels and moves their visuals.
 */
#include "race/TrailerController.h"

#include "engine/physics/Rigidbody.h"
#include "race/TruckController.h"

void TrailerController::Start()
{
    joint = GetComponent<engine::HingeJoint>();
    tractor.Reset();
    if (auto* j = joint.Get()) {
        if (auto* body = j->connectedBody.Get()) {
            tractor = body->GetGameObject();
        }
    }
    // Counts wheels, two per axle: three axles give 6, so each wheel brakes with 100000 / 6, about
    // 16667.
    axleNo = 2.0f * static_cast<float>(trailerAxleInfos.size());
}

void TrailerController::FixedUpdate()
{
    const engine::GameObject* head = tractor.Get();
    // Looked up in each step; without a tractor or a truck component on it the trailer simply
    // rolls.
    const TruckController* truck = head ? head->GetComponent<TruckController>() : nullptr;
    const bool braking = truck && truck->brake;
    auto wheel = [&](TrailerWheelInfo& w) {
        engine::WheelCollider* c = w.collider.Get();
        if (!c) {
            return;
        }
        if (engine::Transform* visual = w.visual.Get()) {
            engine::Vector3 position;
            engine::Quaternion rotation;
            c->GetWorldPose(position, rotation);
            visual->SetPositionAndRotation(position, rotation);
        }
        if (braking) {
            w.brakeTorque = axleNo > 0.0f ? trailerBrakeTorque / axleNo : 0.0f;
            c->brakeTorque = w.brakeTorque;
        } else {
            w.brakeTorque = 0.0f;
            c->brakeTorque = 0.0f;
            c->motorTorque = 5.0f;
        }
    };
    for (auto& axle : trailerAxleInfos) {
        wheel(axle.leftWheel);
        wheel(axle.rightWheel);
    }
}
