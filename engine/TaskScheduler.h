#pragma once

// The world's scheduler of tasks and timed calls. Components use it through
// StartCoroutine and Invoke; the frame loop drives its phases.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {

class Component;
class World;

class TaskScheduler {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    Coroutine Start(Component& owner, Task task);
    void Stop(const Coroutine& coroutine);
    void StopAll(Component& owner);
    void StopEverything();
    std::size_t RunningCount() const;

    // A call after delaySeconds of game time, repeated every repeatSeconds when > 0; dropped
    // once the object behind owner is destroyed.
    std::uint64_t AddTimedCall(const Object* owner, const Component* component, std::function<void()> fn,
                               double delaySeconds, double repeatSeconds);
    void CancelTimedCall(std::uint64_t id);
    void CancelTimedCalls(const Component* component);
    bool HasTimedCalls(const Component* component) const;

    // Frame phases.
    void RunUpdatePhase();  // polled waits, then due timed calls
    void RunEndOfFrame();
    void RunFixedStep();

    void Suspend(detail::TaskState& state, std::coroutine_handle<> leaf, detail::WaitKind kind, double seconds,
                 std::function<bool()> ready);

private:
    using StatePtr = std::shared_ptr<detail::TaskState>;
    struct TimedCall {
        std::uint64_t id;
        std::shared_ptr<const detail::Lifetime> owner;
        const Component* component;
        std::function<void()> fn;
        double at;
        double repeat;
        std::int64_t frame;
        bool cancelled = false;
    };

    void Run(const StatePtr& state);
    void RunAll(std::vector<StatePtr>& list);
    void Kill(detail::TaskState& state);
    void Detach(detail::TaskState& state);
    bool IsReady(detail::TaskState& state);

    World& world_;
    std::vector<StatePtr> all_;        // every live task, in start order
    std::vector<StatePtr> polled_;
    std::vector<StatePtr> endOfFrame_;
    std::vector<StatePtr> fixedStep_;
    std::vector<TimedCall> timed_;
    std::uint64_t nextTimedId_ = 1;
};

}  // namespace engine
