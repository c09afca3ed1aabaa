#pragma once

// Frame-stepped tasks: C++20 coroutines that return engine::Task and are started on a
// component with StartCoroutine. The first step runs at once; each co_await suspends the
// task until the engine's frame loop resumes it:
//
//     engine::Task Routine()
//     {
//         co_await engine::WaitForNextFrame();          // the next frame, after Update
//         co_await engine::WaitForSeconds(1.5f);        // game time (scaled)
//         co_await engine::WaitForSecondsRealtime(1);   // real time
//         co_await engine::WaitUntil([&] { return ready; });
//         co_await engine::WaitForEndOfFrame();         // after LateUpdate (also at time scale 0)
//         co_await engine::WaitForFixedUpdate();        // after the next fixed step
//         co_await SubRoutine();                        // a nested task, run to its end
//         co_await promise;                             // any CustomYieldInstruction (a Promise,
//         co_await operation;                           //   an AsyncOperation), by value or shared_ptr
//     }
//
// Write tasks as functions or member functions (or lambdas without captures, taking what
// they need as parameters): a capturing lambda dies before its coroutine resumes.
//
// Polled waits are checked once per frame, after Update, never in the frame they began.
// An exception that leaves a task is logged and ends that task only; one thrown by a nested
// task reaches the awaiting task first. A task stops (its frame is destroyed, running the
// destructors of its locals) when its component is destroyed, its object deactivated, or
// it is stopped by handle.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/CustomYieldInstruction.h"

namespace engine {

class Component;
class Task;
class TaskScheduler;

namespace detail {

struct TaskPromise;

enum class WaitKind { None, NextFrame, Seconds, Realtime, Condition, EndOfFrame, FixedStep };

// One started task: the chain of its nested coroutine frames and what it waits for.
struct TaskState : std::enable_shared_from_this<TaskState> {
    TaskScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::coroutine_handle<TaskPromise> root;
    std::coroutine_handle<> leaf;  // the frame to resume
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> ready;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

void Suspend(TaskState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> ready);

struct TaskPromise {
    TaskState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr exception;

    Task get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept
    {
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept
            {
                auto parent = h.promise().parent;
                return parent ? parent : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <typename A>
    decltype(auto) await_transform(A&& awaitable);
};

// The awaiter of a polled wait: suspends the task with a readiness check.
struct PolledAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> h)
    {
        Suspend(*h.promise().state, h, kind, seconds, std::move(ready));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// The return type of a task coroutine. A Task does nothing until it is started
// (StartCoroutine) or awaited from another task.
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

private:
    friend struct detail::TaskPromise;
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<detail::TaskPromise> h) : handle_(h) {}
    void Reset()
    {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    std::coroutine_handle<detail::TaskPromise> handle_;
};

// A handle to a started task: ask whether it still runs, stop it, or await its end.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend class TaskScheduler;
    friend struct detail::TaskPromise;
    explicit Coroutine(std::weak_ptr<detail::TaskState> s) : state_(std::move(s)) {}
    std::weak_ptr<detail::TaskState> state_;
};

// The waits a task can await.
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

inline Task detail::TaskPromise::get_return_object() noexcept
{
    return Task(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

template <typename A>
decltype(auto) detail::TaskPromise::await_transform(A&& awaitable)
{
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, Task>) {
        // A nested task runs inside this one and resumes it when it ends.
        struct Nested {
            Task& task;
            bool await_ready() const noexcept { return !task.handle_; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept
            {
                auto& p = task.handle_.promise();
                p.state = h.promise().state;
                p.parent = h;
                return task.handle_;
            }
            void await_resume()
            {
                if (!task.handle_) {
                    return;
                }
                auto ex = task.handle_.promise().exception;
                task.Reset();
                if (ex) {
                    std::rethrow_exception(ex);
                }
            }
        };
        return Nested{awaitable};
    } else if constexpr (std::is_same_v<D, WaitForNextFrame>) {
        return PolledAwaiter{WaitKind::NextFrame, 0.0, nullptr};
    } else if constexpr (std::is_same_v<D, WaitForEndOfFrame>) {
        return PolledAwaiter{WaitKind::EndOfFrame, 0.0, nullptr};
    } else if constexpr (std::is_same_v<D, WaitForFixedUpdate>) {
        return PolledAwaiter{WaitKind::FixedStep, 0.0, nullptr};
    } else if constexpr (std::is_same_v<D, WaitForSeconds>) {
        return PolledAwaiter{WaitKind::Seconds, awaitable.seconds, nullptr};
    } else if constexpr (std::is_same_v<D, WaitForSecondsRealtime>) {
        return PolledAwaiter{WaitKind::Realtime, awaitable.seconds, nullptr};
    } else if constexpr (std::is_same_v<D, WaitUntil>) {
        return PolledAwaiter{WaitKind::Condition, 0.0, awaitable.predicate};
    } else if constexpr (std::is_same_v<D, WaitWhile>) {
        return PolledAwaiter{WaitKind::Condition, 0.0,
                             [p = awaitable.predicate] { return !p(); }};
    } else if constexpr (std::is_same_v<D, Coroutine>) {
        return PolledAwaiter{WaitKind::Condition, 0.0,
                             [c = awaitable] { return !c.IsRunning(); }};
    } else if constexpr (std::is_base_of_v<CustomYieldInstruction, D>) {
        if constexpr (std::is_lvalue_reference_v<A>) {
            // The awaited object outlives the co_await expression.
            const CustomYieldInstruction* y = &awaitable;
            return PolledAwaiter{WaitKind::Condition, 0.0, [y] { return !y->keepWaiting(); }};
        } else {
            return PolledAwaiter{WaitKind::Condition, 0.0,
                                 [y = std::make_shared<D>(std::forward<A>(awaitable))] {
                                     return !y->keepWaiting();
                                 }};
        }
    } else {
        static_assert(std::is_base_of_v<CustomYieldInstruction, typename D::element_type>,
                      "a task can await a Task, a Coroutine, a wait, or a CustomYieldInstruction");
        return PolledAwaiter{WaitKind::Condition, 0.0,
                             [y = std::shared_ptr<const CustomYieldInstruction>(awaitable)] {
                                 return !y->keepWaiting();
                             }};
    }
}

}  // namespace engine
