#pragma once

#include <functional>
#include <utility>

#include "engine/Event.h"

namespace engine {

// The listener list of a widget event (a button's click, a slider's value change), with
// the calls the game's widget code makes; the engine's multicast event underneath runs
// the listeners in order over a snapshot and logs a listener that throws.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventToken AddListener(Listener fn) { return event_.Add(std::move(fn)); }
    void RemoveListener(EventToken token) { event_.Remove(token); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t GetListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Invoke(std::forward<Args>(args)...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
