/*
 * Turns drags and arrow keys into a wheel angle, shows it as a rotation about z and reports the
 * scaled steering to the owning screen. Drag, keys and wind-back share the one angle and pass it
 * on through Apply. The dragging flag decides who is in charge: while it is set, FixedUpdate
 * leaves the wheel alone.
 */
#include "race/SheeringWheelController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "race/RaceCarModel.h"
#include "race/RaceEnums.h"

float SheeringWheelController::SignedAngle(const engine::Vector2& a, const engine::Vector2& b)
{
    const float la = a.x * a.x + a.y * a.y;
    const float lb = b.x * b.x + b.y * b.y;
    // A pointer exactly on the centre has no direction; turning by its angle would put a
    // NaN into the steering and from there into the car's pose.
    if (!(la > 0.0f) || !(lb > 0.0f) || !std::isfinite(la) || !std::isfinite(lb)) {
        return 0.0f;
    }
    // The cross product gives the sign and the dot product the quadrant: from (1, 0) to (0, 1)
    // they are 1 and 0, which makes +90 degrees.
    const float cross = a.x * b.y - a.y * b.x;
    const float dot = a.x * b.x + a.y * b.y;
    float deg = std::atan2(cross, dot) * 57.29578f;
    // atan2 may return minus pi for a half turn; folding it over keeps -180 out of the result.
    if (deg <= -180.0f) {
        deg = 180.0f;
    }
    return deg;
}

ISheeringWheelOwner* SheeringWheelController::Owner() const
{
    for (const auto* ref : {&panel, &panel_mapedit, &panel_tiaozhan, &panel_bianjitiaozhan, &panel_EditStage}) {
        if (auto* owner = ref->Get()) {
            return owner;
        }
    }
    return nullptr;
}

engine::Vector2 SheeringWheelController::CentreOnScreen() const
{
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform())) {
        const auto corners = rect->GetWorldCorners();
        // The midpoint of opposite corners is the centre wherever the pivot lies.
        const engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, c.y};
    }
    const engine::Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

void SheeringWheelController::OnPointerDown(engine::PointerEventData&) { dragging = true; }

void SheeringWheelController::OnPointerUp(engine::PointerEventData&) { dragging = false; }

void SheeringWheelController::OnDrag(engine::PointerEventData& e)
{
    if (!dragging) {
        return;
    }
    // Both vectors run from pointer to centre, b with the pointer moved on by delta. Summing these
    // small turns lets the angle grow past 180 degrees.
    const engine::Vector2 a = CentreOnScreen() - e.position;
    const engine::Vector2 b = a - e.delta;
    angle = std::clamp(angle + SignedAngle(a, b), -maxAngle, maxAngle);
    Apply();
}

void SheeringWheelController::Apply()
{
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    if (auto* owner = Owner()) {
        // With the defaults, an angle of 270 gives 40 * 270 / 540 = 20 degrees. maxAngle must not
        // be zero.
        owner->OnSteeringWheelAngleChanged(maxWheelAngle * angle / maxAngle);
    }
}

void SheeringWheelController::FixedUpdate()
{
    if (dragging) {
        return;
    }
    ISheeringWheelOwner* owner = Owner();
    RaceCarModel* car = owner ? owner->SheeringWheelCar() : nullptr;
    if (!car || car->breakPadEnabled) {
        return;
    }
    const auto gear = static_cast<RaceGearValue>(car->GearValue);
    if (gear != RaceGearValue::R && gear != RaceGearValue::D) {
        return;
    }
    const float step = static_cast<float>(returnAngle);
    // The last step snaps to zero instead of swinging past it: 10, 6, 2, 0.
    if (std::fabs(angle) <= step) {
        angle = 0.0f;
    } else {
        angle += angle > 0.0f ? -step : step;
    }
    Apply();
}

void SheeringWheelController::Update()
{
    using engine::Input;
    using engine::KeyCode;
    // Desktop testing. The wheel is limited before the screen hears of it, so the steering
    // never passes full lock even for a frame.
    if (Input::GetKey(KeyCode::LeftArrow)) {
        // Setting the flag keeps FixedUpdate from winding back against the held key.
        dragging = true;
        angle = std::clamp(angle + 5.0f, -maxAngle, maxAngle);
        Apply();
    }
    if (Input::GetKey(KeyCode::RightArrow)) {
        dragging = true;
        angle = std::clamp(angle - 5.0f, -maxAngle, maxAngle);
        Apply();
    }
    // Up holds the wheel at its present angle without turning it.
    if (Input::GetKey(KeyCode::UpArrow)) {
        dragging = true;
    }
    if (Input::GetKeyUp(KeyCode::UpArrow) || Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow)) {
        dragging = false;
    }
    angle = std::clamp(angle, -maxAngle, maxAngle);
}
