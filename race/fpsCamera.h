#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class JoystickScript;
namespace engine {
class Transform;
}

// The view of the first-person test rig: after every frame's updates the view stick pitches
// the camera (forward looks up, held between -90 and 90 degrees in all) and turns the body
// about the up axis.
class fpsCamera : public engine::Component {
public:
    float mouseSensitivity = 1.0f;
    engine::Ref<engine::Transform> playerBody;
    engine::Ref<JoystickScript> joystick;
    float limit = 0.0f;

    void LateUpdate() override;
};
