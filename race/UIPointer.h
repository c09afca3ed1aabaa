#pragma once

#include "engine/Component.h"

// The roulette's pointer. A spin turns it two full turns plus a drawn angle inside the
// sector of the outcome, easing in with a speed that grows every frame. Angles grow
// clockwise, so the pointer's rotation about the view axis is minus the angle.
class UIPointer : public engine::Component {
public:
    enum class State { Idle, Spinning };

    float targetAngle = 0.0f;  // template: the start angle
    float rotateAngle = 0.0f;  // the drawn angle of the last spin
    float finalAngle = 0.0f;
    float tmpAngle = 0.0f;
    float stopSpeed = 2.0f;
    float addNum = 0.2f;
    bool isPause = true;
    State state = State::Idle;

    static constexpr float StartSpeed = 2.0f;
    static constexpr float EndTolerance = 0.5f;

    // Draws rotateAngle inside the outcome's sector (0..loseAngle lost, loseAngle..360 won)
    // from the game's random generator, then spins.
    void PlayRotate(float loseAngle, bool isWin);
    // Spins to the angle already drawn.
    void StartSpin();
    bool IsSpinning() const { return state == State::Spinning; }

    void Update() override;

private:
    void ApplyAngle();
};
