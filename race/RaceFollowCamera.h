#pragma once

#include "engine/Math.h"

class CameraPlaceHolder;
class CarController;

// The race camera behind the driven car: a distance (the zoom), a pitch and a yaw around the
// car, eased towards its place each fixed step and aimed just above the car's body. The race
// screens hold one and the camera pad turns and zooms it within the limits.
class RaceFollowCamera {
public:
    float maxZoom = 25.0f, minZoom = 15.0f, currentZoomDelta = 20.0f;
    float maxRotateX = 90.0f, minRotateX = 30.0f, currentRotateX = 75.0f;
    float currentRotateY = 0.0f;
    float cameraMoveSpeed = 4.0f;
    // The park editor turns the camera round the car's body rather than the car's origin.
    bool aroundBody = false;

    // Where the camera aims to be: behind the car at the zoom, turned by the pitch and yaw;
    // the origin without a car.
    engine::Vector3 FollowTarget(const CarController* car) const;
    // Turns the camera to look just above the car's body.
    void FollowAim(CameraPlaceHolder* camera, const CarController* car) const;
    // Puts the camera at its place at once (a race's start).
    void FollowPlace(CameraPlaceHolder* camera, const CarController* car) const;
    // One fixed step of easing after the car.
    void FollowStep(CameraPlaceHolder* camera, const CarController* car) const;
    // The camera pad: a zoom step (a fraction of the distance) and a turn in degrees;
    // values that are not finite are ignored.
    void FollowZoom(float delta);
    void FollowRotate(float dx, float dy);
};
