#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

// Common face of an asynchronous asset operation: a task can co_await it.
class AssetOperationBase : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    bool Succeeded() const { return done_ && !error_; }
    // Why it failed (an AssetError or what a provider threw); empty on success.
    std::exception_ptr Exception() const { return error_; }
    // Runs once the operation is done (at once when it already is), on the main thread.
    void OnCompleted(std::function<void()> callback)
    {
        if (done_) {
            callback();
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

protected:
    void FinishCommon(std::exception_ptr error)
    {
        done_ = true;
        error_ = std::move(error);
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : callbacks) {
            cb();
        }
    }

private:
    bool done_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> callbacks_;
};

// An asset operation with a result: the value once it succeeded, a default
// (empty) value when it failed.
template <typename T>
class AssetOperation : public AssetOperationBase {
public:
    const T& Result() const { return result_; }

    void Complete(T value)
    {
        if (IsDone()) {
            return;
        }
        result_ = std::move(value);
        FinishCommon(nullptr);
    }
    void Fail(std::exception_ptr error)
    {
        if (IsDone()) {
            return;
        }
        FinishCommon(error ? std::move(error) : std::make_exception_ptr(std::runtime_error("asset operation failed")));
    }

private:
    T result_{};
};

template <typename T>
using AssetOperationPtr = std::shared_ptr<AssetOperation<T>>;

}  // namespace engine
