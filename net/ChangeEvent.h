#pragma once

// The change and server events of the generated messages, entities and records.
//
//   auto token = player->OnGoldChanged.Add([](GDPlayer& sender, int64_t gold) { ... });
//   player->OnGoldChanged.Remove(token);
//
// Handlers run synchronously, in the order they were added, over the list as it stood
// when the event was raised, so a handler may add or remove handlers while it runs.
// Adding and removing swap in a new list with a compare-and-swap loop, so a listener
// may subscribe from any thread; raising happens only on the main thread.
// Copying an object does not copy who listens to it: a copied event starts empty.
// Every decoded field raises its event, mostly with nobody listening, so raising first
// reads a plain count of the subscriptions and touches the shared list only when there is one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Orvan {

using EventToken = uint64_t;

template <typename... Args>
class ChangeEvent {
public:
    using Handler = std::function<void(Args...)>;

    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent&) {}
    ChangeEvent& operator=(const ChangeEvent&) { return *this; }

    // Appends a handler; the token removes exactly this subscription.
    EventToken Add(Handler handler)
    {
        static std::atomic<EventToken> next{1};
        const EventToken token = next.fetch_add(1, std::memory_order_relaxed);
        auto shared = std::make_shared<const Handler>(std::move(handler));
        Update([&](List& list) { list.push_back({token, shared}); });
        count_.fetch_add(1, std::memory_order_relaxed);
        return token;
    }

    // Removes the subscription of `token`; false when it is not subscribed.
    bool Remove(EventToken token)
    {
        bool removed = false;
        Update([&](List& list) {
            removed = false;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->token == token) {
                    list.erase(it);
                    removed = true;
                    break;
                }
            }
        });
        if (removed) {
            count_.fetch_sub(1, std::memory_order_relaxed);
        }
        return removed;
    }

    bool HasHandlers() const
    {
        if (count_.load(std::memory_order_relaxed) == 0) return false;
        auto list = handlers_.load();
        return list && !list->empty();
    }

    void Invoke(Args... args) const
    {
        if (count_.load(std::memory_order_relaxed) == 0) return;
        auto list = handlers_.load();
        if (!list) return;
        for (const auto& subscription : *list) {
            (*subscription.handler)(args...);
        }
    }

private:
    struct Subscription {
        EventToken token;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Subscription>;

    template <typename Change>
    void Update(Change change)
    {
        auto current = handlers_.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*next);
            std::shared_ptr<const List> replacement = next->empty() ? nullptr : std::move(next);
            if (handlers_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<uint32_t> count_{0};
};

}  // namespace Orvan
