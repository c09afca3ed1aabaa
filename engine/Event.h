#pragma once

// Event<Args...>: a multicast event. Handlers run synchronously in the order they were
// added, over a snapshot taken when the event is raised, so a handler may add or remove
// handlers (itself included) while it runs; the change counts from the next raise. Each
// handler runs inside the engine's exception boundary: a throw is logged and the next runs.
//
//     engine::Event<int, const std::string&> changed;
//     engine::EventToken t = changed.Add([](int id, const std::string& v) { ... });
//     changed.Add(this, &Panel::OnChanged);      // owner and method form a key...
//     changed.Remove(this, &Panel::OnChanged);   // ...so "the same object and method" removes it
//     changed.Remove(t);
//     changed.Invoke(7, "x");
//
// A handler bound to an engine Object (a component) is skipped once that object is destroyed.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Guard.h"
#include "engine/Ref.h"

namespace engine {

class Object;

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
std::uint64_t NextEventTokenId();

// Identifies "this object and this method" of a bound handler.
struct MethodKey {
    const void* owner = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <typename C, typename M>
    static MethodKey Of(const C* owner, M method)
    {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey k;
        k.owner = owner;
        k.type = &typeid(M);
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        return k;
    }
    bool operator==(const MethodKey& o) const
    {
        return owner == o.owner && type && o.type && *type == *o.type && bytes == o.bytes;
    }
};
}  // namespace detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler)
    {
        return Insert(std::move(handler), detail::MethodKey{});
    }

    // Binds a member function of owner; the pair is the key for Remove(owner, method).
    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M>
    EventToken Add(C* owner, M method)
    {
        Handler h;
        if constexpr (std::is_base_of_v<Object, C>) {
            h = [ref = Ref<C>(owner), method](Args... args) {
                if (C* o = ref.Get()) {
                    (o->*method)(std::forward<Args>(args)...);
                }
            };
        } else {
            h = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        }
        return Insert(std::move(h), detail::MethodKey::Of(owner, method));
    }

    bool Remove(EventToken token)
    {
        return RemoveWhere([&](const Entry& e) { return e.token == token; });
    }
    // Removes the handler added last for this owner and method.
    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(C* owner, M method)
    {
        const auto key = detail::MethodKey::Of(owner, method);
        return RemoveWhere([&](const Entry& e) { return e.key == key; });
    }
    // Removes every handler bound to owner.
    void RemoveAll(const void* owner)
    {
        auto next = std::make_shared<List>();
        for (const auto& e : *list_) {
            if (!(owner && e.key.owner == owner)) {
                next->push_back(e);
            }
        }
        list_ = std::move(next);
    }
    void Clear() { list_ = std::make_shared<List>(); }

    std::size_t Count() const { return list_->size(); }
    bool Empty() const { return list_->empty(); }
    bool Contains(EventToken token) const
    {
        for (const auto& e : *list_) {
            if (e.token == token) {
                return true;
            }
        }
        return false;
    }

    // Calls every handler of the snapshot in order; does nothing without handlers.
    void Invoke(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& e : *snapshot) {
            Guarded([&] { e.handler(args...); });
        }
    }

private:
    struct Entry {
        Handler handler;
        EventToken token;
        detail::MethodKey key;
    };
    using List = std::vector<Entry>;

    EventToken Insert(Handler handler, detail::MethodKey key)
    {
        EventToken token{detail::NextEventTokenId()};
        if (!handler) {
            return token;
        }
        auto next = std::make_shared<List>(*list_);
        next->push_back(Entry{std::move(handler), token, key});
        list_ = std::move(next);
        return token;
    }
    template <typename P>
    bool RemoveWhere(P&& pred)
    {
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (pred((*list_)[i])) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    // Replaced, never changed in place, so a raise in progress keeps its snapshot.
    std::shared_ptr<const List> list_ = std::make_shared<List>();
};

}  // namespace engine
