#pragma once

// The exception boundary of the engine: every callback, task step and event handler runs
// inside one. A throw is logged as an error and the frame goes on.
//
//     engine::Guarded([&] { component->Update(); });

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace engine {

// Runs f; returns false (after logging) when it threw.
template <typename F>
bool Guarded(F&& f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogException(std::current_exception());
        return false;
    }
}

}  // namespace engine
