#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// A developer's aid for checking positions: every frame it records the pointer's screen
// position, its own world position, and that position in the main camera's viewport.
class Pos : public engine::Component {
public:
    int textureId = 1;
    engine::Vector3 worldPos{0.0f};
    engine::Vector3 screenPos{0.0f};
    engine::Vector3 viewPos{0.0f};

    void Update() override;
    void Change(int index) {}
    void OnValidate() {}
};
