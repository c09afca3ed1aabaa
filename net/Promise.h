#pragma once

// Promise<T>: the one asynchronous result of the game. Pending until settled once, either
// resolved with a T or rejected with an exception (std::exception_ptr). Then, Catch and
// Finally attach handlers and return a new, derived promise; the source never changes.
//
//     Orvan::Promise<int> p([](auto resolve, auto reject) { later = resolve; });
//     p.Then([](const int& v) { return v * 2; })          // function form: Promise<int>
//      .Then([](const int& v) { Show(v); })                // action form: Promise<> (Unit)
//      .Catch([](std::exception_ptr ex) { Log(ex); });     // settles only on a rejection
//     Orvan::Promise<int> done = 5;                        // resolved at once
//     co_await p;                                          // from a task: resumes after it settles
//
// Promise<T> is a cheap, copyable handle over shared state: copies are the same promise.
// IPromise is the same handle without T (for code that holds a promise of any type);
// every Promise<T> converts to it. The untyped forms use Promise<> = Promise<Unit>.
//
// Rules the game relies on:
// - resolving with a pending Promise<T> adopts it: settles as that one does;
// - the action forms (handlers returning void) always resolve their derived promise with
//   Unit after either outcome, even without a rejection handler (they swallow rejections);
//   the function forms resolve it with the handler's value, and never pass a rejection on;
// - a handler attached to a settled promise runs before Then returns, and if it throws,
//   the derived promise is rejected with that exception; a handler attached while pending
//   runs when the source settles, and if it throws the exception is logged (for a rejection
//   handler first "Error in the handler {name}: {message}"), the next handlers still run and
//   the derived promise stays pending;
// - a second resolve or reject is ignored.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/CustomYieldInstruction.h"

namespace Orvan {

// The value of the untyped promises.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <typename T = Unit>
class Promise;
class IPromise;

namespace detail {

template <typename U>
struct UnwrapPromise {
    using type = U;
};
template <typename R>
struct UnwrapPromise<Promise<R>> {
    using type = R;
};
// The value type of the promise a handler's result U settles.
template <typename U>
using Unwrap = typename UnwrapPromise<std::remove_cvref_t<U>>::type;

// The readable name of a handler's type, for the log line of a failing rejection handler.
std::string HandlerName(const std::type_info& type);

// The settling and handler lists, shared by every T.
class PromiseCore {
public:
    virtual ~PromiseCore() = default;

    bool IsResolved() const { return resolved_; }
    bool IsRejected() const { return rejected_; }
    bool IsPending() const { return !resolved_ && !rejected_; }
    const std::exception_ptr& Exception() const { return exception_; }

    // Settled: calls the matching handler at once (a throw reaches the caller). Pending:
    // appends the handlers that are given.
    void Attach(std::function<void()> onResolve, std::function<void(std::exception_ptr)> onReject,
                std::string rejectName);
    void Reject(std::exception_ptr ex);
    std::size_t PendingHandlerCount() const { return onResolved_.size() + onRejected_.size(); }

protected:
    // Sets the resolved flag (the value is already stored) and runs the resolve handlers.
    void FinishResolve();

private:
    struct RejectHandler {
        std::function<void(std::exception_ptr)> fn;
        std::string name;
    };
    bool resolved_ = false;
    bool rejected_ = false;
    std::exception_ptr exception_;
    std::vector<std::function<void()>> onResolved_;
    std::vector<RejectHandler> onRejected_;
};

template <typename T>
class PromiseState : public PromiseCore {
public:
    void Resolve(T value)
    {
        if (!IsPending()) {
            return;
        }
        result_.emplace(std::move(value));
        FinishResolve();
    }
    const T& Result() const
    {
        if (result_) {
            return *result_;
        }
        static const T none{};
        return none;
    }

private:
    std::optional<T> result_;
};

}  // namespace detail

// The resolve function handed to an executor: call it with a T, or with a Promise<T> to adopt.
template <typename T>
class PromiseResolver {
public:
    void operator()(T value) const { state_->Resolve(std::move(value)); }
    template <typename P>
        requires std::is_same_v<std::remove_cvref_t<P>, Promise<T>>
    void operator()(P&& other) const
    {
        Adopt(other);
    }
    void operator()() const
        requires std::is_same_v<T, Unit>
    {
        state_->Resolve(Unit{});
    }

private:
    friend class Promise<T>;
    void Adopt(const Promise<T>& other) const;
    explicit PromiseResolver(std::shared_ptr<detail::PromiseState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::PromiseState<T>> state_;
};

// The reject function handed to an executor: an exception_ptr or an exception object.
class PromiseRejector {
public:
    void operator()(std::exception_ptr ex) const { core_->Reject(std::move(ex)); }
    template <typename E>
        requires std::is_base_of_v<std::exception, std::remove_cvref_t<E>>
    void operator()(E&& ex) const
    {
        core_->Reject(std::make_exception_ptr(std::forward<E>(ex)));
    }

private:
    template <typename T>
    friend class Promise;
    explicit PromiseRejector(std::shared_ptr<detail::PromiseCore> c) : core_(std::move(c)) {}
    std::shared_ptr<detail::PromiseCore> core_;
};

template <typename T>
using PromiseExecutor = std::function<void(PromiseResolver<T>, PromiseRejector)>;

// A promise of any type. Empty when default-constructed (operations then throw
// std::logic_error); copies share one promise, and compare equal.
class IPromise : public engine::CustomYieldInstruction {
public:
    IPromise() = default;

    bool IsValid() const { return core_ != nullptr; }
    bool IsResolved() const { return Core().IsResolved(); }
    bool IsRejected() const { return Core().IsRejected(); }
    bool IsPending() const { return Core().IsPending(); }
    std::exception_ptr Exception() const { return Core().Exception(); }
    // What a task's wait asks once per frame.
    bool keepWaiting() const override { return IsPending(); }

    // Then with a function (or action) without argument, and an optional rejection handler.
    template <typename F, typename G = std::nullptr_t>
    auto Then(F&& onResolve, G&& onReject = nullptr) const
    {
        return ThenImpl<void>(std::forward<F>(onResolve), std::forward<G>(onReject));
    }
    // A handler of the rejection only; the derived promise stays pending if the source resolves.
    template <typename G>
    auto Catch(G&& onReject) const
    {
        using U = std::invoke_result_t<G&, std::exception_ptr>;
        if constexpr (std::is_void_v<U>) {
            return ThenCore<Unit>(nullptr, AsUnit<std::exception_ptr>(std::forward<G>(onReject)),
                                  detail::HandlerName(typeid(G)));
        } else {
            return ThenCore<U>(nullptr, std::function<U(std::exception_ptr)>(std::forward<G>(onReject)),
                               detail::HandlerName(typeid(G)));
        }
    }
    // Finally with a function or action of the exception (null after a resolve) or of nothing.
    template <typename F>
    auto Finally(F&& f) const
    {
        return FinallyImpl<void>(std::forward<F>(f));
    }

    bool operator==(const IPromise& other) const { return core_ == other.core_; }
    std::size_t Hash() const { return std::hash<const void*>()(core_.get()); }

protected:
    explicit IPromise(std::shared_ptr<detail::PromiseCore> core) : core_(std::move(core)) {}

    detail::PromiseCore& Core() const
    {
        if (!core_) {
            throw std::logic_error("operation on an empty promise");
        }
        return *core_;
    }

    template <typename... A, typename F>
    static std::function<Unit(A...)> AsUnit(F&& f)
    {
        return [f = std::forward<F>(f)](A... args) mutable {
            f(std::forward<A>(args)...);
            return Unit{};
        };
    }

    // The core: a derived promise whose executor attaches the wrapped handlers to this one.
    template <typename U>
    Promise<detail::Unwrap<U>> ThenCore(std::function<U()> onResolve, std::function<U(std::exception_ptr)> onReject,
                                        std::string rejectName) const;

    // Both handlers given; a void result makes the action form.
    template <typename U>
    auto ThenBoth(std::function<U()> onResolve, std::function<U(std::exception_ptr)> onReject,
                  std::string rejectName) const;

    // V is the value type handed to onResolve (void: none).
    template <typename V, typename F, typename G>
    auto ThenImpl(F&& onResolve, G&& onReject) const;
    template <typename V, typename F>
    auto FinallyImpl(F&& f) const;

    template <typename V>
    const V& ValueOf() const
    {
        return static_cast<const detail::PromiseState<V>&>(Core()).Result();
    }

    std::shared_ptr<detail::PromiseCore> core_;
};

template <typename T>
class Promise : public IPromise {
public:
    using ValueType = T;

    // Empty; see IPromise.
    Promise() = default;

    // Runs executor(resolve, reject) at once; a throw from it rejects (unless settled).
    template <typename E>
        requires std::is_invocable_v<E&, PromiseResolver<T>, PromiseRejector>
    explicit Promise(E&& executor) : IPromise(std::make_shared<detail::PromiseState<T>>())
    {
        try {
            executor(PromiseResolver<T>(State()), PromiseRejector(core_));
        } catch (...) {
            core_->Reject(std::current_exception());
        }
    }
    // A value converts to a promise resolved with it.
    template <typename U>
        requires(std::is_convertible_v<U &&, T> && !std::is_invocable_v<U&, PromiseResolver<T>, PromiseRejector> &&
                 !std::is_base_of_v<IPromise, std::remove_cvref_t<U>>)
    Promise(U&& value) : IPromise(std::make_shared<detail::PromiseState<T>>())
    {
        State()->Resolve(T(std::forward<U>(value)));
    }

    static Promise Resolve(T value)
    {
        return Promise([&](PromiseResolver<T> resolve, PromiseRejector) { resolve(std::move(value)); });
    }
    // Adopts other: pending until it settles.
    template <typename P>
        requires std::is_same_v<std::remove_cvref_t<P>, Promise>
    static Promise Resolve(P&& other)
    {
        return Promise([&](PromiseResolver<T> resolve, PromiseRejector) { resolve(other); });
    }
    static Promise Resolve()
        requires std::is_same_v<T, Unit>
    {
        return Resolve(Unit{});
    }
    static Promise Reject(std::exception_ptr ex)
    {
        return Promise([&](PromiseResolver<T>, PromiseRejector reject) { reject(ex); });
    }
    template <typename E>
        requires std::is_base_of_v<std::exception, std::remove_cvref_t<E>>
    static Promise Reject(E&& ex)
    {
        return Reject(std::make_exception_ptr(std::forward<E>(ex)));
    }

    // The value it resolved with (a default T until then).
    const T& Result() const { return ValueOf<T>(); }

    // Then with a function or action of T (or of nothing), and an optional rejection handler;
    // nullptr for onResolve gives the action form without a resolve handler.
    template <typename F, typename G = std::nullptr_t>
    auto Then(F&& onResolve, G&& onReject = nullptr) const
    {
        return ThenImpl<T>(std::forward<F>(onResolve), std::forward<G>(onReject));
    }
    // Finally with a function or action of (T, exception), of the exception, or of nothing.
    template <typename F>
    auto Finally(F&& f) const
    {
        return FinallyImpl<T>(std::forward<F>(f));
    }

private:
    friend class IPromise;
    friend class PromiseResolver<T>;
    std::shared_ptr<detail::PromiseState<T>> State() const
    {
        return std::static_pointer_cast<detail::PromiseState<T>>(core_);
    }
};

template <typename T>
void PromiseResolver<T>::Adopt(const Promise<T>& other) const
{
    if (!state_->IsPending()) {
        return;
    }
    // Adoption: this promise settles exactly as other does.
    auto self = state_;
    auto inner = other.State();
    const detail::PromiseState<T>* innerRaw = inner.get();
    inner->Attach([self, innerRaw] { self->Resolve(innerRaw->Result()); },
                  [self](std::exception_ptr ex) { self->Reject(std::move(ex)); }, "adopt");
}

template <typename U>
Promise<detail::Unwrap<U>> IPromise::ThenCore(std::function<U()> onResolve,
                                              std::function<U(std::exception_ptr)> onReject,
                                              std::string rejectName) const
{
    using R = detail::Unwrap<U>;
    detail::PromiseCore& source = Core();
    return Promise<R>([&](PromiseResolver<R> resolve, PromiseRejector) {
        std::function<void()> r;
        std::function<void(std::exception_ptr)> j;
        if (onResolve) {
            r = [resolve, f = std::move(onResolve)] { resolve(f()); };
        }
        if (onReject) {
            j = [resolve, g = std::move(onReject)](std::exception_ptr ex) { resolve(g(std::move(ex))); };
        }
        source.Attach(std::move(r), std::move(j), std::move(rejectName));
    });
}

template <typename V, typename F, typename G>
auto IPromise::ThenImpl(F&& onResolve, G&& onReject) const
{
    constexpr bool noResolve = std::is_null_pointer_v<std::remove_cvref_t<F>>;
    constexpr bool noReject = std::is_null_pointer_v<std::remove_cvref_t<G>>;
    constexpr bool takesValue = [] {
        if constexpr (noResolve || std::is_void_v<V>) {
            return false;
        } else {
            return std::is_invocable_v<F&, const V&>;
        }
    }();
    const std::string name = noReject ? std::string("(none)") : detail::HandlerName(typeid(G));

    // The resolve handler as a function of nothing (reading the value from this promise).
    auto bind = [&](auto&& f) {
        if constexpr (takesValue) {
            return [f = std::forward<decltype(f)>(f), self = this->core_.get()]() mutable -> decltype(auto) {
                return f(static_cast<const detail::PromiseState<V>*>(self)->Result());
            };
        } else {
            return std::forward<decltype(f)>(f);
        }
    };

    // The action forms always have both wrappers, given or not.
    auto actionOnReject = [&] {
        std::function<void(std::exception_ptr)> j = [](std::exception_ptr) {};
        if constexpr (!noReject) {
            j = std::forward<G>(onReject);
        }
        return j;
    };
    if constexpr (noResolve) {
        return ThenBoth<void>([] {}, actionOnReject(), name);
    } else {
        auto bound = bind(std::forward<F>(onResolve));
        using U = std::invoke_result_t<decltype(bound)&>;
        if constexpr (std::is_void_v<U>) {
            return ThenBoth<void>(std::move(bound), actionOnReject(), name);
        } else {
            using Stored = std::remove_cvref_t<U>;
            std::function<Stored(std::exception_ptr)> j;
            if constexpr (!noReject) {
                j = std::forward<G>(onReject);
            }
            return ThenCore<Stored>(std::function<Stored()>(std::move(bound)), std::move(j), name);
        }
    }
}

template <typename U>
auto IPromise::ThenBoth(std::function<U()> onResolve, std::function<U(std::exception_ptr)> onReject,
                        std::string rejectName) const
{
    if constexpr (std::is_void_v<U>) {
        return ThenCore<Unit>(AsUnit<>(std::move(onResolve)), AsUnit<std::exception_ptr>(std::move(onReject)),
                              std::move(rejectName));
    } else {
        return ThenCore<U>(std::move(onResolve), std::move(onReject), std::move(rejectName));
    }
}

template <typename V, typename F>
auto IPromise::FinallyImpl(F&& f) const
{
    std::string name = detail::HandlerName(typeid(F));
    auto shared = std::make_shared<std::remove_cvref_t<F>>(std::forward<F>(f));
    constexpr bool withValue = [] {
        if constexpr (std::is_void_v<V>) {
            return false;
        } else {
            return std::is_invocable_v<F&, const V&, std::exception_ptr>;
        }
    }();
    if constexpr (withValue) {
        using U = std::remove_cvref_t<std::invoke_result_t<F&, const V&, std::exception_ptr>>;
        const auto* self = static_cast<const detail::PromiseState<V>*>(core_.get());
        return ThenBoth<U>([shared, self]() -> U { return (*shared)(self->Result(), std::exception_ptr{}); },
                           [shared](std::exception_ptr ex) -> U {
                               static const V none{};
                               return (*shared)(none, std::move(ex));
                           },
                           std::move(name));
    } else if constexpr (std::is_invocable_v<F&, std::exception_ptr>) {
        using U = std::remove_cvref_t<std::invoke_result_t<F&, std::exception_ptr>>;
        return ThenBoth<U>([shared]() -> U { return (*shared)(std::exception_ptr{}); },
                           [shared](std::exception_ptr ex) -> U { return (*shared)(std::move(ex)); },
                           std::move(name));
    } else {
        static_assert(std::is_invocable_v<F&>, "Finally takes a function of (value, exception), of the "
                                               "exception, or of nothing");
        using U = std::remove_cvref_t<std::invoke_result_t<F&>>;
        return ThenBoth<U>([shared]() -> U { return (*shared)(); },
                           [shared](std::exception_ptr) -> U { return (*shared)(); }, std::move(name));
    }
}

}  // namespace Orvan

template <>
struct std::hash<Orvan::IPromise> {
    std::size_t operator()(const Orvan::IPromise& p) const { return p.Hash(); }
};
