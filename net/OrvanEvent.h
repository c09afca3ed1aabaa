#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Orvan {

// A multicast event of the network framework. Unlike the engine's events it does not
// catch: a handler's exception reaches the code that raised the event. The socket's
// receive task relies on that: a server message that cannot be handled ends that task
// (and the heartbeat time-out then replaces the connection) instead of being skipped.
template <typename... Args>
class OrvanEvent {
public:
    using Handler = std::function<void(Args...)>;

    uint64_t Add(Handler handler)
    {
        auto next = std::make_shared<List>(*list_);
        next->push_back({++lastToken_, std::move(handler)});
        list_ = std::move(next);
        return lastToken_;
    }

    void Remove(uint64_t token)
    {
        auto next = std::make_shared<List>();
        for (const auto& entry : *list_) {
            if (entry.token != token) {
                next->push_back(entry);
            }
        }
        list_ = std::move(next);
    }

    bool Empty() const { return list_->empty(); }

    // Calls the handlers in the order they were added, over a snapshot.
    void Invoke(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& entry : *snapshot) {
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        uint64_t token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    uint64_t lastToken_ = 0;
};

}  // namespace Orvan
