/*
 * Works out the chase camera's pose from a stored distance, pitch and yaw around the car.
 * FollowPlace jumps to the computed place and FollowStep moves part of the way there; both then
 * aim at the car, so the look direction itself is not eased. FollowZoom and FollowRotate just
 * change the stored numbers, which show at the next place or step.
 */
#include "race/RaceFollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "race/CarController.h"
#include "ui/framework/IPanel.h"

engine::Vector3 RaceFollowCamera::FollowTarget(const CarController* car) const
{
    if (!car) {
        return engine::Vector3(0.0f);
    }
    const engine::Quaternion turn = engine::EulerToQuaternion({currentRotateX, currentRotateY, 0.0f});
    const engine::Transform* pivot = aroundBody && car->chenshen ? car->chenshen.Get() : car->GetTransform();
    return pivot->TransformPoint(turn * engine::Vector3(0.0f, 0.0f, -currentZoomDelta));
}

void RaceFollowCamera::FollowAim(CameraPlaceHolder* camera, const CarController* car) const
{
    if (!camera || !car) {
        return;
    }
    engine::Vector3 look = car->chenshen ? car->chenshen->Position() : car->GetTransform()->Position();
    look.y += 0.5f;
    camera->GetTransform()->LookAt(look);
}

void RaceFollowCamera::FollowPlace(CameraPlaceHolder* camera, const CarController* car) const
{
    if (!camera || !car) {
        return;
    }
    camera->GetTransform()->SetPosition(FollowTarget(car));
    FollowAim(camera, car);
}

void RaceFollowCamera::FollowStep(CameraPlaceHolder* camera, const CarController* car) const
{
    if (!camera || !car) {
        return;
    }
    engine::Transform* t = camera->GetTransform();
    // With a fixed step of 0.02 s and the default speed, k is 4 * 0.02 * 9.5 = 0.76. The clamp
    // keeps a long step from overshooting the target.
    const float k = std::clamp(cameraMoveSpeed * engine::Time::FixedDeltaTime() * 9.5f, 0.0f, 1.0f);
    const engine::Vector3 from = t->Position();
    t->SetPosition(from + (FollowTarget(car) - from) * k);
    FollowAim(camera, car);
}

void RaceFollowCamera::FollowZoom(float delta)
{
    // A NaN would pass through std::clamp and stay in the distance.
    if (std::isfinite(delta)) {
        currentZoomDelta = std::clamp(currentZoomDelta * (1.0f + delta), minZoom, maxZoom);
    }
}

void RaceFollowCamera::FollowRotate(float dx, float dy)
{
    if (std::isfinite(dx) && std::isfinite(dy)) {
        currentRotateY += dx;
        currentRotateX = std::clamp(currentRotateX + dy, minRotateX, maxRotateX);
    }
}
