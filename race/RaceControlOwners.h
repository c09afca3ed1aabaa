#pragma once

class RaceCarModel;

// What the steering wheel and the touch layer need of the race screen that owns them. The
// race screens implement these; the template points the controls at their screen.

// The owner of a steering wheel: hears the steering angle and, for the return to centre,
// tells the car model of its race (none while no car is placed).
class ISheeringWheelOwner {
public:
    virtual ~ISheeringWheelOwner() = default;
    virtual void OnSteeringWheelAngleChanged(float degrees) = 0;
    virtual RaceCarModel* SheeringWheelCar() const = 0;
};

// The owner of a camera touch layer: orbit and zoom.
class ICameraTouchOwner {
public:
    virtual ~ICameraTouchOwner() = default;
    virtual void RotateCamera(float dx, float dy) = 0;
    virtual void ZoomCamera(float delta) = 0;
};
