#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// One recorded input of a robot drive: when (the step counter), what kind and its value.
class EventPart {
public:
    int32_t UpdateCount = 0;
    // 1 brake, 2 throttle, 3 steering wheel, 4 gear, 5 the car's start pose.
    int32_t EnentType = 0;
    std::string name;
    std::string Value;

    EventPart() = default;
    EventPart(int32_t count, int32_t kind, bool value);
    EventPart(int32_t count, int32_t kind, float value);
    EventPart(int32_t count, int32_t kind, int32_t value);
    // The object's local position and local angles, six numbers joined by "|".
    EventPart(int32_t count, int32_t kind, const engine::GameObject& obj);

    // The display name of a kind; empty for kinds without one.
    static std::string NameOf(int32_t kind);
};

// A robot recording: whose drive it was and its events.
struct RobotData {
    std::string PlayerGuid;
    std::vector<EventPart> Events;
};

// A car pose as texts of three numbers joined by "|": the car object's local pose and that of
// its children "Wheel_FL" and "Wheel_FR".
class RobotEventData {
public:
    std::string CarPos;
    std::string CarRot;
    std::string LeftwheelPos;
    std::string LeftwheelRot;
    std::string RightwheelPos;
    std::string RightwheelRot;

    RobotEventData() = default;
    explicit RobotEventData(const engine::GameObject& car);

    engine::Vector3 GetCarPos() const;
    engine::Vector3 GetCarRot() const;
    engine::Vector3 GetLeftwheelPos() const;
    engine::Vector3 GetLeftwheelRot() const;
    engine::Vector3 GetRightwheelPos() const;
    engine::Vector3 GetRightwheelRot() const;

    // "x|y|z" with "." as the decimal point.
    static std::string Join(const engine::Vector3& v);
};
