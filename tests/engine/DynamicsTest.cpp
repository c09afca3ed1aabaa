// The dynamics the wheel-collider vehicle stands on: bodies, wheels and joints.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// A frame is as long as one fixed physics step, so Frames(n) advances the simulation by n steps:
// Frames(50) is one second.
constexpr float Dt = 0.02f;

class Dynamics : public ::testing::Test {
protected:
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            driver.Step(Dt);
        }
    }
    GameObject* Ground()
    {
        GameObject* g = GameObject::Create("Ground");
        // The slab is 1 high and centred at -0.5, so its top face lies at y = 0 and heights in the
        // tests read as heights above the ground.
        g->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        g->AddComponent<BoxCollider>()->size = Vector3(100.0f, 1.0f, 100.0f);
        return g;
    }
    Rigidbody* Box(const Vector3& at, float mass = 10.0f)
    {
        GameObject* go = GameObject::Create("Box");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        // Switched off explicitly, because a kinematic body is not simulated and would ignore
        // gravity and velocity.
        rb->isKinematic = false;
        rb->mass = mass;
        return rb;
    }
    TestDriver driver;
};

TEST_F(Dynamics, ABodyFallsLandsAndRests)
{
    Ground();
    Rigidbody* rb = Box({0.0f, 5.0f, 0.0f});
    rb->angularDrag = 0.0f;
    Frames(25);  // 0.5 s of free fall, stepped as v += g dt, x += v dt
    // Step k moves the body by g dt² k, and k from 1 to 25 sums to 325, so the fall is 9.81 *
    // 0.0004 * 325, about 1.275. The continuous formula g t² / 2 gives 1.226, which the tolerance
    // of 1e-3 would reject.
    const float fallen = 9.81f * Dt * Dt * 25.0f * 26.0f / 2.0f;
    EXPECT_NEAR(rb->GetTransform()->Position().y, 5.0f - fallen, 1e-3f);
    EXPECT_NEAR(rb->GetVelocity().y, -9.81f * 0.5f, 1e-3f);
    // Four more seconds cover the rest of the fall and the settling. The centre then rests half an
    // edge above the ground, at 0.5.
    Frames(200);
    EXPECT_NEAR(rb->GetTransform()->Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(rb->GetVelocity()), 0.05f);
}

TEST_F(Dynamics, KinematicAndGravityFreeBodies)
{
    Rigidbody* kinematic = Box({0.0f, 3.0f, 0.0f});
    kinematic->isKinematic = true;
    Rigidbody* floating = Box({5.0f, 3.0f, 0.0f});
    floating->useGravity = false;
    floating->drag = 1.0f;
    floating->SetVelocity({2.0f, 0.0f, 0.0f});
    Frames(50);
    EXPECT_EQ(kinematic->GetTransform()->Position(), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_FALSE(kinematic->IsSimulated());
    EXPECT_TRUE(floating->IsSimulated());
    EXPECT_NEAR(floating->GetTransform()->Position().y, 3.0f, 1e-5f);
    // Drag divides the velocity by 1 + drag * dt in each step: 2 / 1.02^50 is about 0.743.
    // Continuous decay would give 2 / e, about 0.736, outside the tolerance.
    EXPECT_NEAR(floating->GetVelocity().x, 2.0f / std::pow(1.0f + Dt, 50.0f), 1e-4f);
}

TEST_F(Dynamics, SettingTheTransformTeleportsAndKeepsTheVelocity)
{
    Rigidbody* rb = Box({0.0f, 0.0f, 0.0f});
    rb->useGravity = false;
    rb->SetVelocity({0.0f, 0.0f, 1.0f});
    Frames(10);
    // The body has drifted to z = 0.2 by now. The new position puts z back to 0, so a single step
    // must leave it at 0.02; a simulation that kept its own old pose would show 0.22.
    rb->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(rb->GetTransform()->Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(rb->GetTransform()->Position().z, Dt, 1e-5f);
    EXPECT_NEAR(rb->GetVelocity().z, 1.0f, 1e-4f);
}

TEST_F(Dynamics, CollidersFormOneBodyWithTheirCentreOfMass)
{
    Rigidbody* rb = Box({0.0f, 0.0f, 0.0f});
    rb->useGravity = false;
    GameObject* child = GameObject::Create("Child", rb->GetTransform());
    child->GetTransform()->SetLocalPosition({0.0f, 0.0f, 2.0f});
    child->AddComponent<BoxCollider>();
    // The trigger is far larger than the two boxes and sits 50 behind them, so counting it by
    // volume would drag the centre to nearly z = -50 and fail the check clearly.
    auto* trigger = GameObject::Create("Trigger", rb->GetTransform())->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = Vector3(0.0f, 0.0f, -50.0f);
    trigger->size = Vector3(10.0f);
    Frames(1);
    // Two equal boxes (the trigger does not count): the centre lies between them.
    EXPECT_NEAR(rb->GetWorldCenterOfMass().z, 1.0f, 1e-5f);
    EXPECT_EQ(child->GetTransform()->Position(), Vector3(0.0f, 0.0f, 2.0f));

    Rigidbody* fixed = Box({10.0f, 0.0f, 0.0f});
    fixed->useGravity = false;
    // The explicit centre must win over the one from the collider, which would be at y = 0.
    fixed->centerOfMass = Vector3(0.0f, -1.0f, 0.0f);
    fixed->automaticCenterOfMass = false;
    Frames(1);
    EXPECT_NEAR(fixed->GetWorldCenterOfMass().y, -1.0f, 1e-5f);
}

// A 1000 kg body on four wheels, on a ground box.
class Wheels : public Dynamics {
protected:
    void SetUp() override
    {
        Ground();
        GameObject* car = GameObject::Create("Car");
        car->GetTransform()->SetPosition({0.0f, 0.3f, 0.0f});
        auto* box = car->AddComponent<BoxCollider>();
        box->center = Vector3(0.0f, 0.6f, 0.0f);
        box->size = Vector3(1.6f, 0.6f, 4.0f);
        body = car->AddComponent<Rigidbody>();
        body->isKinematic = false;
        body->mass = 1000.0f;
        body->centerOfMass = Vector3(0.0f, 0.3f, 0.0f);
        body->automaticCenterOfMass = false;
        // The loops fix the order the tests index by: wheels[0] is rear left, [1] front left, [2]
        // rear right and [3] front right.
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {-1.5f, 1.5f}) {
                GameObject* w = GameObject::Create("Wheel", car->GetTransform());
                w->GetTransform()->SetLocalPosition({x, 0.4f, z});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->radius = 0.35f;
                wc->suspensionSpring.spring = 40000.0f;
                wc->suspensionSpring.damper = 4000.0f;
                wc->ConfigureVehicleSubsteps(5.0f, 10, 10);
                wheels.push_back(wc);
            }
        }
    }
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, SuspensionCarriesTheWeightAndTheRayPassesTheOwnBody)
{
    // The body's own box surrounds the wheels' ray starts; the rays still find the ground.
    Frames(150);
    float total = 0.0f;
    for (auto* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        total += w->load();
    }
    // At rest the four loads must add up to the weight, 9810, within 3 percent, about 294. The
    // split between the wheels is left open.
    EXPECT_NEAR(total, 1000.0f * 9.81f, 1000.0f * 9.81f * 0.03f);
    EXPECT_LT(glm::length(body->GetVelocity()), 0.02f);
}

TEST_F(Wheels, AStandingVehicleStaysPutWhenItsWeightSitsOffCentre)
{
    // The front springs compress more, so the body stands pitched; it must not creep.
    body->centerOfMass = Vector3(0.0f, 0.3f, 0.8f);
    // With the centre at z = 0.8 between axles at -1.5 and 1.5, the front carries 2.3 / 3, about
    // 77 percent. Five seconds let the pitch settle before the reference position is taken.
    Frames(250);
    const Vector3 settled = body->GetTransform()->Position();
    Frames(100);
    EXPECT_LT(glm::length(body->GetTransform()->Position() - settled), 0.01f);
}

TEST_F(Wheels, MotorSpinsAndDrivesBrakeStopsButNeverReverses)
{
    Frames(50);
    for (auto* w : wheels) {
        // Torque over radius gives 300 / 0.35 per wheel, about 3430 in all, or at most 3.4 m/s²
        // for 1000 kg. The bound of 1 m/s after two seconds leaves ample room for slip.
        w->motorTorque = 300.0f;
    }
    Frames(100);
    EXPECT_GT(body->GetVelocity().z, 1.0f);
    for (auto* w : wheels) {
        EXPECT_GT(w->rpm(), 0.0f);
        w->motorTorque = 0.0f;
        w->brakeTorque = 1e6f;
    }
    // Stepped one frame at a time, because a brake that overshoots zero may swing a wheel
    // backwards for a single frame, which a check after the loop would miss.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        for (auto* w : wheels) {
            ASSERT_GE(w->rpm(), 0.0f);
        }
    }
    EXPECT_LT(std::fabs(body->GetVelocity().z), 0.05f);

    // In the air the brake stops a spinning wheel at zero.
    body->GetTransform()->SetPosition({0.0f, 20.0f, 0.0f});
    Frames(1);
    wheels[0]->brakeTorque = 50.0f;
    // The wheel turns backwards here, so the brake has to act against either direction. The result
    // is compared with exactly zero: braking must end at a standstill, not oscillate around it.
    wheels[0]->SetRpm(-30.0f);
    Frames(5);
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_EQ(wheels[0]->rpm(), 0.0f);
}

TEST_F(Wheels, SteeredWheelsTurnTheBody)
{
    Frames(50);
    for (auto* w : wheels) {
        w->motorTorque = 200.0f;
        // Wheels with a positive local z are the front pair. All four are driven, but just these
        // two steer.
        if (w->GetTransform()->LocalPosition().z > 0.0f) {
            w->steerAngle = 20.0f;
        }
    }
    Frames(150);
    // Positive steering turns right (towards +x) while driving forwards.
    EXPECT_GT(body->GetTransform()->Position().x, 0.3f);
    EXPECT_GT(body->GetTransform()->EulerAngles().y, 5.0f);
    // A left turn would read as negative or as slightly under 360, so the two bounds together
    // accept right turns alone.
    EXPECT_LT(body->GetTransform()->EulerAngles().y, 180.0f);
    Vector3 p;
    Quaternion q;
    wheels[1]->GetWorldPose(p, q);
    // The pose is that of the wheel on its suspension, so it may be off the attachment point, but
    // by no more than the suspension's travel.
    EXPECT_LT(glm::length(p - wheels[1]->GetTransform()->Position()), 0.31f);
}

TEST_F(Dynamics, AHingeHoldsTwoBodiesAtTheAnchor)
{
    Rigidbody* a = Box({0.0f, 0.0f, 0.0f});
    Rigidbody* b = Box({0.0f, 0.0f, -2.0f});
    a->useGravity = b->useGravity = false;
    auto* joint = b->GetGameObject()->AddComponent<HingeJoint>();
    joint->connectedBody = a;
    // The anchor is in b's space: b stands at z = -2, so the hinge sits at z = -1, halfway between
    // the bodies. Seen from a at the origin, the same point is (0, 0, -1), which the check below
    // uses.
    joint->anchor = Vector3(0.0f, 0.0f, 1.0f);
    joint->axis = Vector3(0.0f, 1.0f, 0.0f);
    Frames(1);
    ASSERT_TRUE(joint->IsConnected());
    a->SetVelocity({0.0f, 0.0f, 3.0f});
    // Equal masses share the speed of 3, so both move at about 1.5 and b gets from -2 to about
    // -0.5 in one second. Without the joint it would stay at -2.
    Frames(50);
    const Vector3 onB = b->GetTransform()->TransformPoint(joint->anchor);
    const Vector3 onA = a->GetTransform()->TransformPoint(Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_LT(glm::length(onA - onB), 0.02f);
    EXPECT_GT(b->GetTransform()->Position().z, -1.0f);  // pulled along, sharing the momentum
    joint->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(joint->IsConnected());
}

}  // namespace
