/*
 * Drives started coroutines from one suspension to the next and runs delayed calls. Start runs the
 * first step at once; a polled await then goes through Suspend, which files the task in the list
 * of the phase that will resume it through Run. Kill destroys the root frame, whether the task
 * ended, threw or was stopped. Finished tasks may linger in the wait lists until their phase skips
 * them. Timed calls have their own list, served after the polled waits.
 */
#include "engine/TaskScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using detail::TaskState;
using detail::WaitKind;

void detail::Suspend(TaskState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                     std::function<bool()> ready)
{
    state.scheduler->Suspend(state, leaf, kind, seconds, std::move(ready));
}

bool Coroutine::IsRunning() const
{
    auto s = state_.lock();
    return s && !s->done;
}

void Coroutine::Stop()
{
    if (auto s = state_.lock(); s && !s->done) {
        s->scheduler->Stop(*this);
    }
}

TaskScheduler::TaskScheduler(World& world) : world_(world) {}

// TaskState holds plain coroutine handles, which free nothing by themselves, so without this call
// the frames of waiting tasks would leak.
TaskScheduler::~TaskScheduler() { StopEverything(); }

Coroutine TaskScheduler::Start(Component& owner, Task task)
{
    if (!task.Valid()) {
        return {};
    }
    GameObject* go = owner.GetGameObject();
    if (!go || !go->ActiveInHierarchy() || owner.destroying_ || !owner.IsAlive()) {
        LogErrorF("A task cannot start on the inactive or destroyed object '{}'.", go ? go->Name() : "");
        return {};
    }
    auto state = std::make_shared<TaskState>();
    state->scheduler = this;
    state->owner = &owner;
    // The state takes over the frame; left in the Task, it would be destroyed when this function
    // returns.
    state->root = std::exchange(task.handle_, {});
    // Nested tasks copy this pointer from the promise that awaits them, so it must be set before
    // the first resume.
    state->root.promise().state = state.get();
    state->leaf = state->root;
    // Both lists need the state before Run, because the first step may already finish the task and
    // Kill then removes it from both.
    all_.push_back(state);
    owner.tasks_.push_back(state);
    Run(state);
    return Coroutine(state);
}

void TaskScheduler::Run(const StatePtr& state)
{
    if (state->done || state->running) {
        return;
    }
    state->wait = WaitKind::None;
    state->ready = nullptr;
    state->running = true;
    // Keep the state alive even if the step stops it and every list lets go.
    StatePtr keep = state;
    // Resumes the innermost frame. When a nested task ends, its final suspend passes control
    // straight to its parent, so one resume can cross several frames.
    state->leaf.resume();
    state->running = false;
    // Tested before stopRequested, so that a task which asked to stop and then threw in the same
    // step still has its exception logged.
    if (state->root.done()) {
        if (auto ex = state->root.promise().exception) {
            LogException(ex);
        }
        Kill(*state);
    } else if (state->stopRequested) {
        Kill(*state);
    }
}

void TaskScheduler::Kill(TaskState& state)
{
    if (state.done) {
        return;
    }
    if (state.running) {
        // Stopped from inside its own step: its frame goes when the step suspends. The
        // owner may be gone by then, so the task leaves it now.
        state.stopRequested = true;
        Detach(state);
        state.owner = nullptr;
        return;
    }
    // Set before the frame is destroyed: destructors of the task's locals may try to stop it
    // again, and that call must return early.
    state.done = true;
    state.ready = nullptr;
    auto root = std::exchange(state.root, {});
    Detach(state);
    // Destroying the root frame destroys its nested frames and the locals of all of them.
    if (root) {
        root.destroy();
    }
}

void TaskScheduler::Detach(TaskState& state)
{
    auto drop = [&](std::vector<StatePtr>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const StatePtr& s) { return s.get() == &state; }),
                   list.end());
    };
    drop(all_);
    if (state.owner) {
        drop(state.owner->tasks_);
    }
    // The wait lists drop finished tasks when they next run.
}

void TaskScheduler::Stop(const Coroutine& coroutine)
{
    if (auto s = coroutine.state_.lock()) {
        Kill(*s);
    }
}

void TaskScheduler::StopAll(Component& owner)
{
    // Kill removes tasks from the owner's list, so the loop walks a copy, which also keeps each
    // state alive during its Kill.
    auto tasks = owner.tasks_;
    for (auto& s : tasks) {
        Kill(*s);
    }
}

// Ends the tasks only; timed calls stay in their list.
void TaskScheduler::StopEverything()
{
    auto tasks = all_;
    for (auto& s : tasks) {
        Kill(*s);
    }
    polled_.clear();
    endOfFrame_.clear();
    fixedStep_.clear();
}

std::size_t TaskScheduler::RunningCount() const { return all_.size(); }

// Called from an awaiter while Run is still inside resume(). The leaf is the frame that awaited,
// possibly a nested one, and it is where the next Run continues.
void TaskScheduler::Suspend(TaskState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                            std::function<bool()> ready)
{
    const TimeState& t = world_.GetTime();
    state.leaf = leaf;
    state.wait = kind;
    state.waitFrame = static_cast<std::uint64_t>(t.frameCount);
    state.ready = std::move(ready);
    StatePtr ptr = state.shared_from_this();
    switch (kind) {
    case WaitKind::Seconds:
        // The deadline is in game time: 1.5 seconds awaited at time 10 ends at the first check
        // with time 11.5 or later. Realtime below uses the monotonic clock instead.
        state.until = t.time + seconds;
        polled_.push_back(ptr);
        break;
    case WaitKind::Realtime:
        state.until = world_.GetClock().MonotonicSeconds() + seconds;
        polled_.push_back(ptr);
        break;
    case WaitKind::NextFrame:
    case WaitKind::Condition:
        polled_.push_back(ptr);
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back(ptr);
        break;
    case WaitKind::FixedStep:
        fixedStep_.push_back(ptr);
        break;
    case WaitKind::None:
        break;
    }
}

bool TaskScheduler::IsReady(TaskState& state)
{
    const TimeState& t = world_.GetTime();
    // A wait begun in frame 7 is ready in frame 8 at the earliest, even with zero seconds or a
    // condition that already holds.
    if (state.waitFrame >= static_cast<std::uint64_t>(t.frameCount)) {
        return false;
    }
    switch (state.wait) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return t.time >= state.until;
    case WaitKind::Realtime:
        return world_.GetClock().MonotonicSeconds() >= state.until;
    case WaitKind::Condition: {
        bool ready = false;
        if (!Guarded([&] { ready = state.ready(); })) {
            // A condition that throws ends its task.
            Kill(state);
            return false;
        }
        return ready;
    }
    default:
        return false;
    }
}

void TaskScheduler::RunUpdatePhase()
{
    // Tasks resumed below add their new waits to polled_, so the pass works on a list of its own.
    std::vector<StatePtr> waiting = std::move(polled_);
    polled_.clear();
    std::vector<StatePtr> still;
    for (auto& s : waiting) {
        if (s->done) {
            continue;
        }
        if (!IsReady(*s)) {
            // IsReady ends a task whose condition throws, and such a task must not go back on the
            // list.
            if (!s->done) {
                still.push_back(s);
            }
            continue;
        }
        Run(s);
    }
    // Those that suspended again during this phase wait behind the ones that kept waiting.
    still.insert(still.end(), polled_.begin(), polled_.end());
    polled_ = std::move(still);

    // Timed calls due by now, in the order they were made.
    const TimeState& t = world_.GetTime();
    const std::size_t count = timed_.size();
    // Ids are collected rather than iterators or references, because a call may add timed calls
    // and make the vector reallocate.
    std::vector<std::uint64_t> due;
    for (std::size_t i = 0; i < count; ++i) {
        const TimedCall& c = timed_[i];
        if (!c.cancelled && c.frame < t.frameCount && t.time >= c.at) {
            due.push_back(c.id);
        }
    }
    for (std::uint64_t id : due) {
        auto it = std::find_if(timed_.begin(), timed_.end(), [&](const TimedCall& c) { return c.id == id; });
        if (it == timed_.end() || it->cancelled) {
            continue;
        }
        if (!it->owner || !it->owner->alive) {
            it->cancelled = true;
            continue;
        }
        // The function is copied and the entry updated before the call, since the call may add
        // entries and invalidate the iterator.
        std::function<void()> fn = it->fn;
        if (it->repeat > 0.0) {
            // Counted from the previous due time, so late frames cause no drift. A call due at 1.0
            // that repeats every 0.5 and runs at 1.7 is next due at 1.5, and so runs again in the
            // following frame.
            it->at += it->repeat;
            it->frame = t.frameCount;
        } else {
            it->cancelled = true;
        }
        Guarded(fn);
    }
    timed_.erase(std::remove_if(timed_.begin(), timed_.end(),
                                [](const TimedCall& c) { return c.cancelled || !c.owner || !c.owner->alive; }),
                 timed_.end());
}

void TaskScheduler::RunAll(std::vector<StatePtr>& list)
{
    // Those that wait again for the same point wait for its next turn.
    std::vector<StatePtr> waiting = std::move(list);
    list.clear();
    for (auto& s : waiting) {
        // A task resumed earlier in this pass may have stopped this one.
        if (!s->done) {
            Run(s);
        }
    }
}

void TaskScheduler::RunEndOfFrame() { RunAll(endOfFrame_); }

void TaskScheduler::RunFixedStep() { RunAll(fixedStep_); }

std::uint64_t TaskScheduler::AddTimedCall(const Object* owner, const Component* component, std::function<void()> fn,
                                          double delaySeconds, double repeatSeconds)
{
    if (!owner || !fn) {
        // Ids start at 1, so 0 tells the caller that nothing was scheduled.
        return 0;
    }
    const TimeState& t = world_.GetTime();
    const std::uint64_t id = nextTimedId_++;
    // A negative delay counts as zero. The stored frame number keeps the call from running in the
    // frame that made it.
    timed_.push_back(TimedCall{id, detail::LifetimeOf(*owner), component, std::move(fn),
                               t.time + std::max(0.0, delaySeconds), repeatSeconds, t.frameCount});
    return id;
}

void TaskScheduler::CancelTimedCall(std::uint64_t id)
{
    for (auto& c : timed_) {
        if (c.id == id) {
            // Only marked here; the next update phase erases it. A call already collected as due
            // is skipped by the same flag.
            c.cancelled = true;
        }
    }
}

void TaskScheduler::CancelTimedCalls(const Component* component)
{
    for (auto& c : timed_) {
        if (component && c.component == component) {
            c.cancelled = true;
        }
    }
}

// A one-shot call is marked cancelled before it runs, so asked from inside that call this no
// longer counts it, while a repeating one still counts.
bool TaskScheduler::HasTimedCalls(const Component* component) const
{
    for (const auto& c : timed_) {
        if (component && c.component == component && !c.cancelled && c.owner && c.owner->alive) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
