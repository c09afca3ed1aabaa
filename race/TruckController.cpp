/*
 * Runs the truck one fixed step at a time. Drive updates gearbox, engine and inputs, measures the
 * body's speed, shares the torque out over axles and wheels, cuts it on slipping wheels, writes
 * steering, torque and brakes to the colliders and last moves the visuals. The stages hand values
 * on through members, so their order matters: axleRpm must be fresh before the torque is
 * distributed, and slip must be known before the torque is written. The gearbox runs first and
 * therefore reads speeds measured one step earlier.
 */
#include "race/TruckController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "app/ClientTools.h"
#include "race/RaceCarModel.h"

using engine::WheelCollider;

namespace {

float Rpm(const WheelInfo& w)
{
    const WheelCollider* c = w.collider.Get();
    return c ? c->rpm() : 0.0f;
}

bool Grounded(const WheelInfo& w)
{
    const WheelCollider* c = w.collider.Get();
    return c && c->isGrounded();
}

// Keeps a NaN or infinite torque from reaching a collider by turning it into 0.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

template <typename F>
void EachWheel(std::vector<AxleInfo>& axles, F&& f)
{
    for (auto& axle : axles) {
        f(axle.leftWheel);
        f(axle.rightWheel);
    }
}

}  // namespace

std::vector<float> TruckController::TorqueSplit(const std::vector<SplitEntry>& entries, float available)
{
    std::vector<float> out(entries.size(), 0.0f);
    std::vector<float> rpm(entries.size(), 0.0f);
    int count = 0;
    bool slow = false;
    float sum = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].enabled) {
            continue;
        }
        rpm[i] = std::isfinite(entries[i].rpm) ? std::fabs(entries[i].rpm) : 0.0f;
        ++count;
        sum += rpm[i];
        // One nearly still entry forces equal shares. By weight, a pair at 0 and 50 rpm would get
        // 1 and 0, all the torque on the still one; the rule also keeps sum above 0 for the
        // division below.
        slow = slow || rpm[i] < 1.0f;
    }
    if (count == 0) {
        return out;
    }
    if (count == 1 || slow) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].enabled) {
                out[i] = count == 1 ? available : available / static_cast<float>(count);
            }
        }
        return out;
    }
    // The slower an entry turns, the more it gets.
    std::vector<float> weight(entries.size(), 0.0f);
    float weights = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].enabled) {
            // For 100 and 300 rpm the sum is 400 and the weights are 0.75 and 0.25, so 1000 of
            // torque splits into 750 and 250.
            weight[i] = 1.0f - rpm[i] / sum;
            weights += weight[i];
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].enabled) {
            out[i] = weights > 0.0f ? weight[i] / weights * available : available / static_cast<float>(count);
        }
    }
    return out;
}

bool TruckController::DetectWheelSlip(WheelInfo& wheel, float speed)
{
    const WheelCollider* c = wheel.collider.Get();
    // The fixed 3 leaves room for wheelspin when pulling away. At speed 10 the limit is 18, which
    // a wheel of radius 0.5 passes at about 344 rpm.
    wheel.slip = c && std::fabs(c->radius * c->rpm() * 0.10472f) > speed * 1.5f + 3.0f;
    return wheel.slip;
}

float TruckController::SteerAngle(const AxleInfo& axle) const
{
    // Full input gives 42 degrees at rest and 42 / (0.2 * 7 + 1) = 17.5 at velocity 20, before the
    // axle's own coefficient.
    return inputs.xAxis * maxSteeringAngle / (std::fabs(velocity) / 100.0f * speedSensitiveSteering + 1.0f) *
           axle.steerCoeff;
}

int TruckController::CountMotorAxles() const
{
    int n = 0;
    for (const auto& axle : axleInfos) {
        n += axle.motor ? 1 : 0;
    }
    return n;
}

void TruckController::Start() { motorAxleCount = CountMotorAxles(); }

void TruckController::FixedUpdate()
{
    // A bound race car model is only reported; the vehicle drives from its own inputs.
    if (carModel) {
        ClientTools::DebugLog(carModel->SheeringWheelAngle);
    }
    Drive(engine::Time::FixedDeltaTime());
}

void TruckController::Drive(float dt)
{
    // The gearbox and the engine work from the previous step's inputs and torques.
    transmission.Main(*this, dt);
    engine.Main(*this, dt);
    inputs.Main(*this);

    // Recounted in each step so that a changed motor flag takes effect. The gearbox above has
    // already used the old count, which is why Start sets it for the first step.
    motorAxleCount = CountMotorAxles();
    EachWheel(axleInfos, [](WheelInfo& w) {
        if (WheelCollider* c = w.collider.Get()) {
            c->ConfigureVehicleSubsteps(5.0f, 20, 20);
        }
    });

    previousSpeed = speed;
    velocity = 0.0f;
    if (const auto* body = GetComponent<engine::Rigidbody>()) {
        // Only motion along the truck's own z axis counts, so sideways sliding adds no speed.
        // Without a rigid body the velocity stays 0.
        velocity = GetTransform()->InverseTransformDirection(body->GetVelocity()).z;
    }
    speed = std::fabs(velocity);
    direction = velocity >= 0.0f ? 1 : -1;

    maxAvailableTorque = transmission.toWheelTorque * inputs.yAxis;
    // The default reverse ratio is negative, so this flip cancels its sign: engine torque 100 with
    // yAxis -1 gives 2220 before it and -2220 after.
    if (transmission.gear == 0) {
        maxAvailableTorque = -maxAvailableTorque;
    }

    for (auto& axle : axleInfos) {
        // Absolute values keep wheels that turn in opposite directions from cancelling out: 200
        // and -100 give 150.
        axle.axleRpm = (std::fabs(Rpm(axle.leftWheel)) + std::fabs(Rpm(axle.rightWheel))) * 0.5f;
    }

    DistributeTorque();

    wheelSlip = false;
    for (auto& axle : axleInfos) {
        // Must come after the distribution, which fills the wheel torques again in each step, and
        // before the collider writes below; a cut therefore lasts only as long as the slip.
        const bool left = DetectWheelSlip(axle.leftWheel, speed);
        const bool right = DetectWheelSlip(axle.rightWheel, speed);
        if (left) {
            axle.leftWheel.torque = 0.0f;
        }
        if (right) {
            axle.rightWheel.torque = 0.0f;
        }
        axle.axleSlip = left || right;
        wheelSlip = wheelSlip || left || right;
    }

    for (auto& axle : axleInfos) {
        WheelCollider* l = axle.leftWheel.collider.Get();
        WheelCollider* r = axle.rightWheel.collider.Get();
        if (axle.steering) {
            const float angle = SteerAngle(axle);
            if (l) {
                l->steerAngle = angle;
            }
            if (r) {
                r->steerAngle = angle;
            }
        }
        if (axle.motor) {
            if (l) {
                l->motorTorque = Finite(axle.leftWheel.torque);
            }
            if (r) {
                r->motorTorque = Finite(axle.rightWheel.torque);
            }
        } else {
            // Without awd the distribution skips undriven axles, so an axle whose motor flag was
            // switched off would otherwise keep its last torque.
            axle.torque = 0.0f;
            axle.leftWheel.torque = 0.0f;
            axle.rightWheel.torque = 0.0f;
            if (l) {
                l->motorTorque = 0.0f;
            }
            if (r) {
                r->motorTorque = 0.0f;
            }
        }
    }

    ApplyBrakes();

    EachWheel(axleInfos, [](WheelInfo& w) {
        WheelCollider* c = w.collider.Get();
        engine::Transform* visual = w.visual.Get();
        if (c && visual) {
            engine::Vector3 position;
            engine::Quaternion rotation;
            c->GetWorldPose(position, rotation);
            visual->SetPositionAndRotation(position, rotation);
        }
    });
}

void TruckController::DistributeTorque()
{
    if (motorAxleCount == 0) {
        // Nothing drives: no share of anything, rather than a division by zero.
        debTorque = 0.0f;
        for (auto& axle : axleInfos) {
            axle.torque = axle.leftWheel.torque = axle.rightWheel.torque = 0.0f;
        }
        return;
    }
    if (awd) {
        std::vector<SplitEntry> byAxle;
        for (const auto& axle : axleInfos) {
            byAxle.push_back({axle.motor, axle.axleRpm});
        }
        const auto shares = TorqueSplit(byAxle, maxAvailableTorque);
        debTorque = 0.0f;
        for (std::size_t i = 0; i < axleInfos.size(); ++i) {
            AxleInfo& axle = axleInfos[i];
            axle.torque = shares[i];
            // A wheel off the ground is disabled here, so its grounded partner takes the axle's
            // whole share. The right wheel goes in first and is read back from index 0.
            const auto wheels = TorqueSplit({{Grounded(axle.rightWheel), Rpm(axle.rightWheel)},
                                             {Grounded(axle.leftWheel), Rpm(axle.leftWheel)}},
                                            axle.torque);
            axle.rightWheel.torque = wheels[0];
            axle.leftWheel.torque = wheels[1];
            debTorque += axle.torque;
        }
    } else {
        const float share = maxAvailableTorque / static_cast<float>(motorAxleCount);
        for (auto& axle : axleInfos) {
            if (axle.motor) {
                axle.torque = share;
                axle.leftWheel.torque = axle.rightWheel.torque = share * 0.5f;
            }
        }
    }
}

void TruckController::ApplyBrakes()
{
    for (auto& axle : axleInfos) {
        // Input against the current motion brakes. This only ever sets brake; a flag that is
        // already set is applied below too, with the brakeTorque held at that time.
        if (std::fabs(inputs.yAxis) > 0.2f && inputs.direction != static_cast<float>(direction) && speed > 0.2f) {
            brake = true;
            brakeTorque = maxBrakeTorque;
        }
        float left = 0.0f;
        float right = 0.0f;
        if (brake) {
            // A fixed quarter per wheel, whatever the number of axles: 30000 gives 7500.
            left = right = brakeTorque * 0.25f;
            // At speed 0.5 and below the anti-lock rule is off, so that still wheels keep their
            // brakes and can hold the truck.
            if (abs && speed > 0.5f) {
                // Anti-lock: a wheel turning much slower than the truck moves is let go.
                if (std::fabs(Rpm(axle.leftWheel)) < 2.0f * speed) {
                    left = 0.0f;
                }
                if (std::fabs(Rpm(axle.rightWheel)) < 5.0f * speed) {
                    right = 0.0f;
                }
            }
        }
        // Written even when 0, which releases a wheel braked in the step before.
        axle.leftWheel.brakeTorque = left;
        axle.rightWheel.brakeTorque = right;
        if (WheelCollider* c = axle.leftWheel.collider.Get()) {
            c->brakeTorque = left;
        }
        if (WheelCollider* c = axle.rightWheel.collider.Get()) {
            c->brakeTorque = right;
        }
    }
}
