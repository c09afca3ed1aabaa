/*
 * Registers the poll function with the current world's PreUpdate hook and moves it when the world
 * changes.
 */
#include "engine/http/FramePollHook.h"

#include "engine/World.h"

namespace engine {

FramePollHook::FramePollHook(std::function<void()> poll) : state_(std::make_shared<State>())
{
    state_->poll = std::move(poll);
}

FramePollHook::~FramePollHook()
{
    // A handler the world still holds shares State, so the flag stops it from calling poll.
    state_->active = false;
    Detach();
}

void FramePollHook::Detach()
{
    if (world_ && !inWorld_.expired()) {
        world_->PreUpdate().Remove(token_);
    }
    world_ = nullptr;
    inWorld_.reset();
}

void FramePollHook::EnsureAttached()
{
    World* current = World::Current();
    if (!current) {
        return;
    }
    // The pointer alone is not enough: a new world may reuse a dead one's address, and the expired
    // marker tells them apart.
    if (current == world_ && !inWorld_.expired()) {
        return;
    }
    Detach();
    auto marker = std::make_shared<int>(0);
    inWorld_ = marker;
    world_ = current;
    token_ = current->PreUpdate().Add([state = state_, marker] {
        if (state->active) {
            state->poll();
        }
    });
}

}  // namespace engine
