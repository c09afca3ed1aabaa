#pragma once

#include "engine/Component.h"

class GameApplication;

// On the main camera: music and sounds play from it, and each frame it takes the pose of the
// camera panel's placeholder, or the world origin when there is none.
class MainCameraController : public engine::Component {
public:
    GameApplication* game = nullptr;

    void Awake() override;
    void LateUpdate() override;
};
