/*
 * Plays recorded poses onto a car: Awake looks up the two wheels, then MovePos applies the pose at
 * _posIndex to body and wheels and advances the index.
 */
#include "race/RobotCarController.h"

#include <glm/geometric.hpp>

#include "engine/Transform.h"

void RobotCarController::Awake()
{
    _wheelFL_Obj = GetTransform()->Find("Wheel_FL");
    _wheelFR_Obj = GetTransform()->Find("Wheel_FR");
}

void RobotCarController::MovePos()
{
    // Covers an empty list as well as the end of one; with three poses, index 3 returns here and
    // the third pose stays.
    if (_posIndex >= _List.size()) {
        return;
    }
    const TransLocalData& pose = _List[_posIndex];
    engine::Transform* t = GetTransform();
    t->SetLocalPosition(pose.Pos);
    t->SetLocalEulerAngles(pose.Rot);
    if (_wheelFL_Obj) {
        _wheelFL_Obj->SetLocalPosition(pose.LeftwheelPos);
        _wheelFL_Obj->SetLocalEulerAngles(pose.LeftwheelRot);
    }
    if (_wheelFR_Obj) {
        _wheelFR_Obj->SetLocalPosition(pose.rightwheelPos);
        _wheelFR_Obj->SetLocalEulerAngles(pose.rightwheelRot);
    }
    // The position was just set, so this always holds: one pose per step.
    if (glm::distance(pose.Pos, t->LocalPosition()) < 0.0001f) {
        ++_posIndex;
    }
}
