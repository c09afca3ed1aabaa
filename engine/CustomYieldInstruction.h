#pragma once

namespace engine {

// Something a task can wait on: the scheduler asks keepWaiting() once per frame and
// resumes the task in the first frame in which it answers false.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

}  // namespace engine
