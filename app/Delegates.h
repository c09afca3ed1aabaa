#pragma once

#include <functional>
#include <memory>
#include <string>

// A callback with an identity: copies of one delegate compare equal, two delegates made
// from separate functions do not. That is what lets a countdown or a list drop "this
// callback" again, as the game does with its delegates.
template <typename... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <typename F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>)
    Delegate(F f) : fn_(std::make_shared<const std::function<void(Args...)>>(std::move(f)))
    {
    }

    void operator()(Args... args) const
    {
        if (fn_) {
            (*fn_)(args...);
        }
    }
    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const Delegate& o) const { return fn_ == o.fn_; }

private:
    std::shared_ptr<const std::function<void(Args...)>> fn_;
};

using VoidDelegate = Delegate<>;
using StringDelegate = Delegate<const std::string&>;
using FloatDelegate = Delegate<float>;
using IntDelegate = Delegate<int>;
using IntAndStringDelegate = Delegate<int, const std::string&>;
