#pragma once

// AsyncOperation: an operation that completes on a later frame (an asset load, an HTTP
// request). A task awaits it like any wait instruction:
//
//     std::shared_ptr<MyLoad> op = loader.Load(key);
//     co_await op;                          // resumes in the first frame after IsDone()
//     if (op->IsDone()) { ... }

#include "engine/CustomYieldInstruction.h"

namespace engine {

class AsyncOperation : public CustomYieldInstruction {
public:
    virtual bool IsDone() const = 0;
    // From 0 to 1; operations that know no better answer 0 until done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    bool keepWaiting() const override { return !IsDone(); }
};

}  // namespace engine
