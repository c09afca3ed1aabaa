/*
 * Each call to Main reads the device afresh, stores the steering axes here and writes the
 * key-driven settings straight into the given TruckController.
 */
#include "race/Inputss.h"

#include <algorithm>
#include <cmath>

#include "app/HostBridgeVariant.h"
#include "engine/ui/Input.h"
#include "race/TruckController.h"

namespace {
// The finite check comes first because std::clamp would let NaN through. A tilt of 1.3 becomes 1,
// while NaN or infinity becomes 0.
float Axis(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void Inputss::Main(TruckController& truck)
{
    using engine::Input;
    using engine::KeyCode;
    if (CurrentHostBridgeVariant() == HostBridgeVariant::Android) {
        const engine::Vector3 a = Input::acceleration();
        xAxis = a.x;
        yAxis = a.y;
    } else {
        xAxis = Input::GetAxis("Horizontal");
        yAxis = Input::GetAxis("Vertical");
    }
    xAxis = Axis(xAxis);
    yAxis = Axis(yAxis);
    // Taken from the cleaned yAxis, so a non-finite reading gives 0.
    direction = yAxis > 0.0f ? 1.0f : yAxis < 0.0f ? -1.0f : 0.0f;

    if (Input::GetKey(KeyCode::Q)) {
        truck.awd = !truck.awd;
    }
    if (Input::GetKey(KeyCode::E)) {
        truck.abs = !truck.abs;
    }
    if (Input::GetKey(KeyCode::Space)) {
        truck.brake = true;
        truck.brakeTorque = truck.maxBrakeTorque;
    } else {
        // Both brake fields are overwritten on every call, so releasing Space lets go of the brake
        // on the next one.
        truck.brake = false;
        truck.brakeTorque = 0.0f;
    }
}
