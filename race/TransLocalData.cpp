/*
 * Copies a car's local position, Euler angles and scale by value, so the sample stays as it was
 * when the car moves on; the wheel pivots are looked up by name.
 */
#include "race/TransLocalData.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

TransLocalData::TransLocalData(const engine::GameObject& car)
{
    const engine::Transform* t = car.GetTransform();
    Pos = t->LocalPosition();
    Rot = t->LocalEulerAngles();
    Scale = t->LocalScale();
    if (const engine::Transform* fl = t->Find("FL")) {
        LeftwheelPos = fl->LocalPosition();
        LeftwheelRot = fl->LocalEulerAngles();
    }
    if (const engine::Transform* fr = t->Find("FR")) {
        rightwheelPos = fr->LocalPosition();
        rightwheelRot = fr->LocalEulerAngles();
    }
}
