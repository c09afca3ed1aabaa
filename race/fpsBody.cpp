/*
 * Drives a character controller from a joystick; Start finds the controller on the same object,
 * and Update does nothing while either of the two is missing.
 */
#include "race/fpsBody.h"

#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "race/JoystickScript.h"

void fpsBody::Start() { charController = GetComponent<engine::CharacterController>(); }

void fpsBody::Update()
{
    engine::CharacterController* body = charController.Get();
    const JoystickScript* stick = Joystick.Get();
    if (!body || !stick) {
        return;
    }
    const engine::Transform* t = GetTransform();
    body->Move(t->Forward() * (stick->InputDirection.z * Speed) + t->Right() * (stick->InputDirection.x * Speed));
}
