/*
 * Queues, settles and runs the handlers behind every promise. While pending, Attach only stores
 * them; FinishResolve or Reject then sets its flag, takes the matching list out and runs it in
 * order of attachment. The flag comes first, so a handler attached from inside a running one is
 * called at once.
 */
#include "net/Promise.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"

namespace Orvan::detail {

std::string HandlerName(const std::type_info& type)
{
    int status = 0;
    // The buffer comes from malloc, hence std::free below; on failure it is null, which free
    // accepts, and the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

void PromiseCore::Attach(std::function<void()> onResolve, std::function<void(std::exception_ptr)> onReject,
                         std::string rejectName)
{
    if (resolved_) {
        if (onResolve) {
            onResolve();
        }
        return;
    }
    if (rejected_) {
        if (onReject) {
            onReject(exception_);
        }
        return;
    }
    if (onResolve) {
        onResolved_.push_back(std::move(onResolve));
    }
    if (onReject) {
        onRejected_.push_back(RejectHandler{std::move(onReject), std::move(rejectName)});
    }
}

void PromiseCore::FinishResolve()
{
    resolved_ = true;
    // Both lists empty the moment it settles; a handler runs at most once.
    auto handlers = std::move(onResolved_);
    onResolved_.clear();
    onRejected_.clear();
    for (auto& h : handlers) {
        try {
            h();
        } catch (...) {
            engine::LogException(std::current_exception());
        }
    }
}

void PromiseCore::Reject(std::exception_ptr ex)
{
    if (!IsPending()) {
        return;
    }
    rejected_ = true;
    exception_ = ex;
    auto handlers = std::move(onRejected_);
    onRejected_.clear();
    // These can no longer run; dropping them releases what they captured, such as derived
    // promises.
    onResolved_.clear();
    for (auto& h : handlers) {
        try {
            h.fn(ex);
        } catch (...) {
            const auto thrown = std::current_exception();
            engine::LogErrorF("Error in the handler {}: {}", h.name, engine::ExceptionMessage(thrown));
            engine::LogException(thrown);
        }
    }
}

}  // namespace Orvan::detail
