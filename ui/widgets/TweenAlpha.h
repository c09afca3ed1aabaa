#pragma once

#include "engine/Component.h"

// Blinks its direct children: every TimeInterval seconds each one's visibility flips.
class TweenAlpha : public engine::Component {
public:
    float TimeInterval = 0.35f;
    float time = 0.0f;

    void Show();
    void Awake() override { Show(); }
    void Update() override;
};
