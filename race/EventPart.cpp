/*
 * Turns recorded inputs and car poses into text and reads poses back. Each EventPart constructor
 * formats its value by type and takes the display name from NameOf, while RobotEventData writes
 * poses with Join and its getters parse the same "|" layout. Writer and reader must therefore keep
 * one separator and one number order.
 */
#include "race/EventPart.h"

#include "app/NewBackPlayData.h"
#include "data/config/ConfigDataTool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

std::string EventPart::NameOf(int32_t kind)
{
    switch (kind) {
    case 1:
        return "刹车";
    case 2:
        return "油门";
    case 3:
        return "方向盘";
    case 4:
        return "档";
    case 5:
        return "车辆初始坐标";
    default:
        return {};
    }
}

// The argument's type picks the constructor and so the text form: true becomes "1" here, while the
// int32_t overload writes the plain decimal number. The kind is not checked against the type.
EventPart::EventPart(int32_t count, int32_t kind, bool value)
    : UpdateCount(count), EnentType(kind), name(NameOf(kind)), Value(value ? "1" : "0")
{
}

EventPart::EventPart(int32_t count, int32_t kind, float value)
    : UpdateCount(count), EnentType(kind), name(NameOf(kind)), Value(NewBackPlayData::General(value))
{
}

EventPart::EventPart(int32_t count, int32_t kind, int32_t value)
    : UpdateCount(count), EnentType(kind), name(NameOf(kind)), Value(std::to_string(value))
{
}

EventPart::EventPart(int32_t count, int32_t kind, const engine::GameObject& obj)
    : UpdateCount(count), EnentType(kind), name(NameOf(kind))
{
    // The text is position x|y|z followed by angles x|y|z, unlike RobotEventData, which keeps the
    // two in separate strings.
    const engine::Transform* t = obj.GetTransform();
    Value = RobotEventData::Join(t->LocalPosition()) + "|" + RobotEventData::Join(t->LocalEulerAngles());
}

std::string RobotEventData::Join(const engine::Vector3& v)
{
    return NewBackPlayData::General(v.x) + "|" + NewBackPlayData::General(v.y) + "|" + NewBackPlayData::General(v.z);
}

RobotEventData::RobotEventData(const engine::GameObject& car)
{
    const engine::Transform* t = car.GetTransform();
    CarPos = Join(t->LocalPosition());
    CarRot = Join(t->LocalEulerAngles());
    // A car without one of the wheel children still gets a full record: that wheel's position and
    // angles are written as three zeros, so the texts keep their three-number form.
    const engine::Vector3 zero(0.0f);
    const engine::Transform* fl = t->Find("Wheel_FL");
    const engine::Transform* fr = t->Find("Wheel_FR");
    LeftwheelPos = Join(fl ? fl->LocalPosition() : zero);
    LeftwheelRot = Join(fl ? fl->LocalEulerAngles() : zero);
    RightwheelPos = Join(fr ? fr->LocalPosition() : zero);
    RightwheelRot = Join(fr ? fr->LocalEulerAngles() : zero);
}

engine::Vector3 RobotEventData::GetCarPos() const { return ConfigDataTool::GetVector3(CarPos, '|'); }
engine::Vector3 RobotEventData::GetCarRot() const { return ConfigDataTool::GetVector3(CarRot, '|'); }
engine::Vector3 RobotEventData::GetLeftwheelPos() const { return ConfigDataTool::GetVector3(LeftwheelPos, '|'); }
engine::Vector3 RobotEventData::GetLeftwheelRot() const { return ConfigDataTool::GetVector3(LeftwheelRot, '|'); }
engine::Vector3 RobotEventData::GetRightwheelPos() const { return ConfigDataTool::GetVector3(RightwheelPos, '|'); }
engine::Vector3 RobotEventData::GetRightwheelRot() const { return ConfigDataTool::GetVector3(RightwheelRot, '|'); }
