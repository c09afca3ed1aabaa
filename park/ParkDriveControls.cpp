/*
 * Turns pedal, lever, wheel and camera input into changes on the car model or on the camera values
 * passed in. It keeps no state of its own, so callers hold the zoom and angles between calls.
 */
#include "park/ParkDriveControls.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "race/RaceCarModel.h"
#include "race/RaceEnums.h"

namespace ParkDriveControls {

void Throttle(RaceCarModel* car, bool down)
{
    if (!car) {
        return;
    }
    car->acclerateEnabled = down;
    if (down) {
        car->youmenTime += 1;
    }
}

void Brake(RaceCarModel* car, bool down)
{
    if (!car) {
        return;
    }
    car->breakPadEnabled = down;
    if (down) {
        car->shacheTime += 1;
    }
}

void Steer(RaceCarModel* car, float degrees)
{
    if (car && std::isfinite(degrees)) {
        car->SheeringWheelAngle = degrees;
    }
}

void Shift(RaceCarModel* car, int32_t gear)
{
    if (!car) {
        return;
    }
    const bool drive = gear == static_cast<int32_t>(RaceGearValue::R) || gear == static_cast<int32_t>(RaceGearValue::D);
    // Choosing the gear the lever is already in, say D again, does not set the flag; it must be
    // compared before GearValue is overwritten below.
    if (drive && gear != car->GearValue) {
        car->ChangeDRisTrueMove = true;
    }
    car->GearValue = gear;
}

float Zoomed(float zoom, float delta, float minZoom, float maxZoom)
{
    // With zoom 10 and delta 0.2 the result is 12, or 11 if maxZoom is 11.
    return std::isfinite(delta) ? std::clamp(zoom * (1.0f + delta), minZoom, maxZoom) : zoom;
}

void Rotate(float& rotateX, float& rotateY, float dx, float dy, float minX, float maxX)
{
    if (std::isfinite(dx) && std::isfinite(dy)) {
        rotateY += dx;
        rotateX = std::clamp(rotateX + dy, minX, maxX);
    }
}

void Follow(engine::Transform& camera, const engine::Vector3& target, float speed)
{
    // Share of the remaining distance covered in this step: speed 1 with a 0.02 s step gives 0.19.
    // The upper limit of 1 keeps the camera from overshooting the target.
    const float t = std::clamp(speed * engine::Time::FixedDeltaTime() * 9.5f, 0.0f, 1.0f);
    const engine::Vector3 from = camera.Position();
    camera.SetPosition(from + (target - from) * t);
}

}  // namespace ParkDriveControls
