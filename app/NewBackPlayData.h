#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// One replay sample of the older format: the car's pose, its wheels and the camera's.
struct BackPlayData {
    engine::Vector3 Pos{0.0f};
    engine::Vector3 Rot{0.0f};
    engine::Vector3 Scale{1.0f};
    engine::Vector3 LeftwheelPos{0.0f};
    engine::Vector3 LeftwheelRot{0.0f};
    engine::Vector3 rightwheelPos{0.0f};
    engine::Vector3 rightwheelRot{0.0f};
    engine::Vector3 cameraPos{0.0f};
    engine::Vector3 cameraRot{0.0f};

    BackPlayData() = default;
    // The car's local pose, its pivots "FL" and "FR" and the camera object's local pose; a
    // missing pivot reads as the origin.
    BackPlayData(const engine::GameObject& car, const engine::GameObject& camera);
};

// A replay of the older format. Nothing builds one; the race car model keeps an empty list.
struct GameBackPlayData {
    int32_t mapId = 0;
    int32_t partIndex = 0;
    std::vector<BackPlayData> list;
};

// A replay text that is not a replay, or not one of the stage it is meant for.
class ReplayFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One frame of a hint replay: nine number texts (car x, car z, car yaw, front-left wheel yaw,
// camera x, y, z, pitch, yaw). The texts always use "." whatever the process locale, so
// replays recorded anywhere read everywhere.
class NewBackPlayData {
public:
    static constexpr std::size_t kValueCount = 9;

    std::vector<std::string> l;

    NewBackPlayData() = default;
    // The car's local x, z and yaw, the yaw of its child "FL" rounded up, and the camera
    // object's local position, pitch and yaw.
    NewBackPlayData(const engine::GameObject& car, const engine::GameObject& camera);
    explicit NewBackPlayData(const BackPlayData& old);

    // The value at i as a number; throws ReplayFormatError when it is missing or not a number.
    float Value(std::size_t i) const;
    // All nine values; the frame must hold exactly nine number texts.
    std::array<float, kValueCount> Values() const;

    // Number texts as the recorder writes them.
    static std::string Fixed(float value, int decimals);
    static std::string General(float value);
    // A whole text that is a finite number in the recorder's forms ("-0.000", "1E-05" and
    // "12" included); nothing else, no locale's comma, no blanks.
    static bool ParseNumber(std::string_view text, float& out);
};

// A whole hint replay: the stage, the target slot counted from 0, and the frames in
// recording order. Its JSON has exactly the keys "mapId", "partIndex" and "list", each frame
// the one key "l".
class NewGameBackPlayData {
public:
    int32_t mapId = 0;
    int32_t partIndex = 0;
    std::vector<NewBackPlayData> list;

    // Drops every frame whose car values (x, z, yaw, wheel yaw) equal those of the frame
    // recorded just before it, so standing still and turning only the camera add nothing.
    void Init();

    std::string ToJson() const;
    // Reads a replay strictly: any value out of its form refuses the whole replay, with the
    // frame and the value named, and so does a text longer than Orvan::MaxHintReplayBytes.
    static NewGameBackPlayData Parse(std::string_view json);
    // Refuses a replay of another stage or of a slot the stage does not have.
    void CheckFor(int32_t stageId, std::size_t slotCount) const;
};
