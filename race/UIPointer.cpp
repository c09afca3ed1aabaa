/*
 * PlayRotate draws an angle and StartSpin arms the Spinning state, which Update then advances each
 * frame until the remaining angle is within EndTolerance.
 */
#include "race/UIPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void UIPointer::PlayRotate(float loseAngle, bool isWin)
{
    auto& random = engine::Random::Current();
    rotateAngle = isWin ? random.Range(loseAngle, 360.0f) : random.Range(0.0f, loseAngle);
    StartSpin();
}

void UIPointer::StartSpin()
{
    stopSpeed = StartSpeed;
    tmpAngle = targetAngle;
    finalAngle = targetAngle + 720.0f + rotateAngle;
    isPause = false;
    state = State::Spinning;
    SetEnabled(true);
    ApplyAngle();
}

void UIPointer::Update()
{
    if (isPause || state != State::Spinning) {
        return;
    }
    stopSpeed += addNum;
    // The clamp keeps a long frame from overshooting finalAngle: at stopSpeed 2.2 a 0.02 s frame
    // covers 4.4% of the remaining angle, a 1 s frame all of it.
    const float t = std::clamp(engine::Time::DeltaTime() * stopSpeed, 0.0f, 1.0f);
    tmpAngle = tmpAngle + (finalAngle - tmpAngle) * t;
    ApplyAngle();
    if (std::fabs(finalAngle - tmpAngle) <= EndTolerance) {
        state = State::Idle;
        isPause = true;
    }
}

void UIPointer::ApplyAngle()
{
    engine::Transform* t = GetTransform();
    engine::Vector3 e = t->LocalEulerAngles();
    e.z = -tmpAngle;
    t->SetLocalEulerAngles(e);
}
