#pragma once

#include <string>

#include "engine/Task.h"

namespace Orvan {

// What the socket and the transport need of the network manager: the task host that
// runs their frame-stepped tasks, and the session cookie that every new connection sends.
class ITransportHost {
public:
    virtual ~ITransportHost() = default;
    // Starts a frame-stepped task; its first step runs before this returns.
    virtual engine::Coroutine Spawn(engine::Task task) = 0;
    virtual const std::string& Cookie() const = 0;
};

}  // namespace Orvan
