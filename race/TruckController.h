#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "race/AxleInfo.h"
#include "race/Engine.h"
#include "race/Inputss.h"
#include "race/Transmission.h"

class RaceCarModel;

// The wheel-collider vehicle: a rigid body on wheel colliders driven each fixed step by an
// engine, an automatic gearbox and the inputs, with torque split, speed-sensitive steering,
// slip cut-off and anti-lock brakes.
class TruckController : public engine::Component {
public:
    bool vehicleIsActive = false;
    std::vector<AxleInfo> axleInfos;
    Engine engine;
    Transmission transmission;
    Inputss inputs;
    float debTorque = 0.0f;
    float velocity = 0.0f;
    float speed = 0.0f;
    float previousSpeed = 0.0f;
    int direction = 1;
    float speedSensitiveSteering = 7.0f;
    float maxSteeringAngle = 42.0f;
    float minSteeringAngle = 20.0f;
    bool awd = true;
    bool brake = false;
    float maxAvailableTorque = 0.0f;
    bool wheelSlip = false;
    int motorAxleCount = 0;
    float maxBrakeTorque = 30000.0f;
    float brakeTorque = 0.0f;
    bool abs = true;
    // The race car model a race binds; the vehicle does not drive from it.
    std::shared_ptr<RaceCarModel> carModel;

    struct SplitEntry {
        bool enabled = false;
        float rpm = 0.0f;
    };
    // One share of available per entry: a lone enabled entry gets all; one turning slower
    // than 1 rpm makes the enabled shares equal; otherwise the slower gets more; disabled
    // entries get 0.
    static std::vector<float> TorqueSplit(const std::vector<SplitEntry>& entries, float available);
    // Whether the wheel's surface runs away from the ground speed; stored in wheel.slip.
    static bool DetectWheelSlip(WheelInfo& wheel, float speed);
    // The steering angle of an axle at the current input and velocity.
    float SteerAngle(const AxleInfo& axle) const;

    void Active(bool state) { vehicleIsActive = state; }
    int CountMotorAxles() const;

    void Start() override;
    void FixedUpdate() override;

    // The fixed step and two of its parts (torque distribution over the axles and wheels,
    // brakes with the anti-lock rule), which read the state the step has set.
    void Drive(float dt);
    void DistributeTorque();
    void ApplyBrakes();
};
