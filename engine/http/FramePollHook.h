#pragma once

#include <functional>
#include <memory>

#include "engine/Event.h"

namespace engine {

class World;

// Keeps a service's poll function in the PreUpdate hook of the current world, so the
// frame loop drives it without anyone wiring it up: the service calls EnsureAttached()
// whenever it starts work. It follows the current world (a new test driver, the
// headless runner) and lets go of a world that is gone.
class FramePollHook {
public:
    explicit FramePollHook(std::function<void()> poll);
    ~FramePollHook();
    FramePollHook(const FramePollHook&) = delete;
    FramePollHook& operator=(const FramePollHook&) = delete;

    void EnsureAttached();

private:
    struct State {
        std::function<void()> poll;
        bool active = true;
    };
    void Detach();

    std::shared_ptr<State> state_;
    World* world_ = nullptr;
    // Held only by the handler in the world's hook: expires when that world drops it.
    std::weak_ptr<void> inWorld_;
    EventToken token_;
};

}  // namespace engine
