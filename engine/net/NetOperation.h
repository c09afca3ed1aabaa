#pragma once

#include <exception>

#include "engine/AsyncOperation.h"

namespace engine {

// The status of one asynchronous network operation started on the network context.
// Callers start it, then look at IsDone() once per frame (or co_await it from a task);
// completion handlers run only while the context is polled on the main thread, so
// nothing here is shared with another thread.
class NetOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    bool IsFaulted() const { return done_ && exception_ != nullptr; }
    std::exception_ptr Exception() const { return exception_; }

    void Complete(std::exception_ptr ex = nullptr)
    {
        if (done_) {
            return;
        }
        exception_ = ex;
        done_ = true;
    }

private:
    bool done_ = false;
    std::exception_ptr exception_;
};

}  // namespace engine
