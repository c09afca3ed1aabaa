#pragma once

#include <deque>
#include <functional>
#include <mutex>

class GameApplication;

// The main-thread action queue: the only way other threads (host callbacks) reach the
// game. QueueOnMainThread may be called from any thread; Update drains the queue on the
// main thread, each frame.
class AsyncScheduler {
public:
    using Action = std::function<void()>;

    explicit AsyncScheduler(GameApplication* game) : game(game) {}

    void QueueOnMainThread(Action action);

    // Runs the queued actions in order until the queue is empty, including actions queued
    // meanwhile. An action that throws ends the pass (the exception goes on to the caller,
    // the engine's boundary); the actions still queued run on the next frame.
    void Update();

    size_t PendingCount() const;

    GameApplication* game;

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions;
};
