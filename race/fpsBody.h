#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class JoystickScript;
namespace engine {
class CharacterController;
}

// The walking body of the first-person test rig: every frame its character controller moves
// by the joystick's deflection times Speed along the body's forward and right directions
// (a displacement per frame).
class fpsBody : public engine::Component {
public:
    float Speed = 0.1f;
    engine::Ref<JoystickScript> Joystick;
    engine::Ref<engine::CharacterController> charController;

    void Start() override;
    void Update() override;
};
