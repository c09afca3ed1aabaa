#pragma once

// Time of the current world, as components read it during a frame:
//
//     position += speed * engine::Time::DeltaTime();
//
// DeltaTime is the frame's scaled delta (the fixed delta inside a fixed step);
// UnscaledDeltaTime ignores the time scale; GameTime is scaled seconds since start;
// RealtimeSinceStartup comes from the world's monotonic clock. Outside any world every
// value reads 0 (and the time scale 1).

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float GameTime();           // scaled; the fixed time inside a fixed step
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static float FixedTime();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static std::int64_t FrameCount();  // frames begun; 0 before the first
    static bool InFixedStep();
};

}  // namespace engine
