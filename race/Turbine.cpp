/*
 * Eases the turbine's rpm towards a target proportional to the engine's, and drops it to 0 at or
 * below startRpm.
 */
#include "race/Turbine.h"

#include <algorithm>

#include "race/Engine.h"

void Turbine::Main(const Engine& engine, float dt)
{
    if (engine.currentRpm > startRpm) {
        const float target = engine.maxRpm != 0.0f ? maxRpm / engine.maxRpm * engine.currentRpm : 0.0f;
        // Clamped so that a long step lands on the target instead of overshooting it.
        const float t = std::clamp(dt * spinupSpeedMod, 0.0f, 1.0f);
        rpm = std::min(rpm + (target - rpm) * t, maxRpm);
    } else {
        rpm = 0.0f;
    }
}
