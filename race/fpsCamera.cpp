/*
 * Turns the view stick into camera pitch and body yaw, with limit holding the pitch summed so far.
 */
#include "race/fpsCamera.h"

#include "engine/Transform.h"
#include "race/JoystickScript.h"

void fpsCamera::LateUpdate()
{
    const JoystickScript* stick = joystick.Get();
    if (!stick) {
        return;
    }
    engine::Transform* t = GetTransform();
    float pitch = stick->InputDirection.z * mouseSensitivity;
    limit += pitch;
    if (limit > 90.0f) {
        // From 89 a step of 3 would reach 92: limit becomes 90, the x angle is set to 270,
        // straight up, and the Rotate below turns by 0.
        limit = 90.0f;
        const engine::Vector3 e = t->EulerAngles();
        t->SetEulerAngles({270.0f, e.y, e.z});
        pitch = 0.0f;
    } else if (limit < -90.0f) {
        limit = -90.0f;
        const engine::Vector3 e = t->EulerAngles();
        t->SetEulerAngles({90.0f, e.y, e.z});
        pitch = 0.0f;
    }
    t->Rotate(engine::Vector3(-1.0f, 0.0f, 0.0f), pitch);
    if (engine::Transform* body = playerBody.Get()) {
        body->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), stick->InputDirection.x * mouseSensitivity);
    }
}
