/*
 * Answers static time queries from the TimeState of whichever world is current. The world is
 * looked up again on each call, so the same code reads other values once World::Step has switched
 * worlds. Without a world the getters give fixed defaults and the setters do nothing.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {
namespace {
const TimeState* State()
{
    World* w = World::Current();
    return w ? &w->GetTime() : nullptr;
}
}  // namespace

float Time::DeltaTime()
{
    const TimeState* t = State();
    if (!t) {
        return 0.0f;
    }
    // At time scale 1, with frames of 1/60 s and a fixed step of 0.02 s, FixedUpdate reads 0.02
    // here and Update reads 1/60.
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}

float Time::UnscaledDeltaTime()
{
    const TimeState* t = State();
    return t ? t->unscaledDeltaTime : 0.0f;
}

float Time::FixedDeltaTime()
{
    const TimeState* t = State();
    return t ? t->fixedDeltaTime : 0.02f;
}

void Time::SetFixedDeltaTime(float seconds)
{
    // Zero, negative and NaN are ignored. World::Step reads the value once before its loop, so a
    // change made in FixedUpdate alters the loop from the next frame.
    if (World* w = World::Current(); w && seconds > 0.0f) {
        w->GetTime().fixedDeltaTime = seconds;
    }
}

float Time::TimeScale()
{
    const TimeState* t = State();
    return t ? t->timeScale : 1.0f;
}

void Time::SetTimeScale(float scale)
{
    if (World* w = World::Current()) {
        // Negative and NaN scales become 0; a frame already begun keeps its deltaTime.
        w->GetTime().timeScale = scale > 0.0f ? scale : 0.0f;
    }
}

double Time::GameTimeAsDouble()
{
    const TimeState* t = State();
    if (!t) {
        return 0.0;
    }
    return t->inFixedStep ? t->fixedTime : t->time;
}

float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }

float Time::UnscaledTime()
{
    const TimeState* t = State();
    return t ? static_cast<float>(t->unscaledTime) : 0.0f;
}

float Time::FixedTime()
{
    const TimeState* t = State();
    return t ? static_cast<float>(t->fixedTime) : 0.0f;
}

double Time::RealtimeSinceStartupAsDouble()
{
    World* w = World::Current();
    if (!w) {
        return 0.0;
    }
    // Read live, so that code timing itself inside a frame sees the clock move.
    return w->RealtimeSinceStartup();
}

float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }

std::int64_t Time::FrameCount()
{
    const TimeState* t = State();
    return t ? t->frameCount : 0;
}

bool Time::InFixedStep()
{
    const TimeState* t = State();
    return t && t->inFixedStep;
}

}  // namespace engine
