#pragma once

#include <cstdint>

#include "engine/Math.h"

class RaceCarModel;
namespace engine {
class Transform;
}

// The pedal, lever, wheel and follow-camera handling that the park editor's test drive and
// the validation drive share. Each takes the drive's car model (nothing happens without one).
namespace ParkDriveControls {

// The throttle pressed (counted) or let go.
void Throttle(RaceCarModel* car, bool down);
// The brake pressed (counted) or let go.
void Brake(RaceCarModel* car, bool down);
// The wheel's angle in degrees; a value that is not finite is ignored.
void Steer(RaceCarModel* car, float degrees);
// The lever on a gear; shifting into R or D from another gear lets the car move off.
void Shift(RaceCarModel* car, int32_t gear);

// The camera's distance after a pinch of delta (a share of it), kept within [minZoom, maxZoom].
float Zoomed(float zoom, float delta, float minZoom, float maxZoom);
// The camera's angles after a drag: dx turns it round the car, dy tilts it within [minX, maxX].
void Rotate(float& rotateX, float& rotateY, float dx, float dy, float minX, float maxX);
// One fixed step of the camera easing from where it is toward target at speed.
void Follow(engine::Transform& camera, const engine::Vector3& target, float speed);

}  // namespace ParkDriveControls
