/*
 * Moves an object along a thrown arc and hides it when a timer runs out. Play has End reset the
 * pose and work out the launch velocity, then activates the object and schedules the next End;
 * FixedUpdate moves it in between.
 */
#include "ui/widgets/CurvedMoveEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

void CurvedMoveEffect::Play(float angle)
{
    Angle = angle;
    // Angle must be set before this call, because End derives MoveSpeed from it: 85 degrees at
    // Power 8 gives about (0.70, 7.97, 0).
    End();
    if (Transform* coin = GetTransform()->Find("jinbi_01")) {
        Random& rnd = Random::Current();
        const int a = rnd.Range(0, 30);
        const int b = rnd.Range(0, 30);
        coin->SetLocalEulerAngles({0.0f, static_cast<float>(a), static_cast<float>(b)});
    }
    isPlay = true;
    GetGameObject()->SetActive(true);
    // A replay within the delay drops the earlier timer, which would otherwise hide the coin
    // partway through the new throw.
    if (endTimer_ != 0) CancelInvoke(endTimer_);
    endTimer_ = Invoke([this] { End(); }, _delaytime);
}

void CurvedMoveEffect::End()
{
    isPlay = false;
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    dTime = 0.0f;
    const float rad = Angle * 3.14159265358979f / 180.0f;
    MoveSpeed = Vector3(std::cos(rad), std::sin(rad), 0.0f) * Power;
    currentAngle = {0.0f, 0.0f, 0.0f};
    GetGameObject()->SetActive(false);
}

void CurvedMoveEffect::FixedUpdate()
{
    if (!isPlay) return;
    const float step = Time::FixedDeltaTime();
    dTime += step;
    // Computed from the time since launch, not accumulated. With Gravity -20 it reaches -8 after
    // 0.4 seconds, about where a launch speed of 7.97 is used up and the fall begins.
    GritySpeed.y = Gravity * dTime;
    Transform* t = GetTransform();
    t->SetPosition(t->Position() + (MoveSpeed + GritySpeed) * step * _speed);
    // Tilts the object along its current direction of travel, converted from radians to degrees.
    const float z = std::atan((MoveSpeed.y + GritySpeed.y) / MoveSpeed.x) * 180.0f / 3.14159265358979f;
    const Vector3 e = t->LocalEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, z});
}
