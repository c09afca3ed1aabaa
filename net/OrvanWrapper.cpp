/*
 * Hooks network polling into the world's pre-update event from Awake until OnDestroy, and turns
 * the engine's pause callback into the OnPause and OnResume events.
 */
#include "net/OrvanWrapper.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/net/NetContext.h"

namespace Orvan {

void OrvanWrapper::Awake()
{
    if (auto* world = engine::World::Current()) {
        pollToken_ = world->PreUpdate().Add([] { engine::NetContext::Poll(); });
    }
}

void OrvanWrapper::OnDestroy()
{
    // Without a current world there is no event to take the token off.
    if (auto* world = engine::World::Current()) {
        world->PreUpdate().Remove(pollToken_);
    }
}

void OrvanWrapper::OnApplicationPause(bool pause)
{
    engine::LogWarning(std::string("OnApplicationPause ") + (pause ? "True" : "False"));
    if (pause) {
        OnPause.Invoke();
    } else {
        OnResume.Invoke();
    }
}

void OrvanWrapper::OnApplicationQuit() { engine::LogWarning("OnApplicationQuit"); }

}  // namespace Orvan
