#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Event.h"

// One multicast listener of (kind, payload), the shape of every event hub of the game.
// SendEvent calls the listeners synchronously in the order they were added, over a
// snapshot: a listener removed while an event is being delivered still gets that event,
// one added meanwhile gets the next. A listener that throws stops the delivery and the
// exception reaches the sender. Every listener receives every kind and filters itself.
template <typename Kind>
class ChangeHub {
public:
    using Listener = std::function<void(Kind, const std::any&)>;

    // Removes the listener it was returned for.
    struct Token {
        uint64_t id = 0;
    };

    Token AddChangeFunc(Listener listener)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->call = std::move(listener);
        entries_.push_back(entry);
        return Token{entry->id};
    }

    // A listener bound to an object and one of its methods; RemoveChangeFunc with the same
    // object and method removes it again.
    template <typename T>
    Token AddChangeFunc(T* owner, void (T::*method)(Kind, const std::any&))
    {
        Token token = AddChangeFunc([owner, method](Kind kind, const std::any& payload) { (owner->*method)(kind, payload); });
        entries_.back()->key = engine::detail::MethodKey::Of(owner, method);
        return token;
    }

    void RemoveChangeFunc(Token token)
    {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->id == token.id) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Removes the last added occurrence of that object and method; nothing when absent.
    template <typename T>
    void RemoveChangeFunc(T* owner, void (T::*method)(Kind, const std::any&))
    {
        const auto key = engine::detail::MethodKey::Of(owner, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void SendEvent(Kind kind, const std::any& payload = {})
    {
        if (entries_.empty()) {
            return;
        }
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            entry->call(kind, payload);
        }
    }

    bool HasListeners() const { return !entries_.empty(); }
    size_t ListenerCount() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id = 0;
        Listener call;
        engine::detail::MethodKey key;  // empty for a plain listener
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
};
