#pragma once

#include <functional>
#include <string>

#include "engine/host/HostApplication.h"

// The proxy the host calls with its answers (on the host's thread).
class CPAndroidCallback : public engine::host::CPAndroidCallback {
public:
    using Function = std::function<void(int reqId, int code, const std::string& data)>;

    explicit CPAndroidCallback(Function function) : function(std::move(function)) {}

    void callback(int reqId, int code, const std::string& data) override { function(reqId, code, data); }

private:
    Function function;
};

// The iOS form of the same callback.
using CPCallbackListenerIOS = CPAndroidCallback::Function;
