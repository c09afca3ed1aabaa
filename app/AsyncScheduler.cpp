/*
 * Passes actions between threads through a locked queue: producers append at the back, and Update
 * takes them from the front one at a time.
 */
#include "app/AsyncScheduler.h"

void AsyncScheduler::QueueOnMainThread(Action action)
{
    // An empty action is dropped here, because calling it in Update would throw.
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    actions.push_back(std::move(action));
}

void AsyncScheduler::Update()
{
    for (;;) {
        Action next;
        {
            std::lock_guard lock(mutex_);
            if (actions.empty()) {
                return;
            }
            next = std::move(actions.front());
            actions.pop_front();
        }
        // Run outside the lock: an action may queue another one.
        next();
    }
}

size_t AsyncScheduler::PendingCount() const
{
    std::lock_guard lock(mutex_);
    return actions.size();
}
