/*
 * Matches host answers to waiting callbacks by request id, and sends calls that the host starts
 * itself to nativeCall.
 */
#include "app/BrasselCallbackTable.h"

#include <exception>
#include <optional>

#include "engine/Log.h"

int BrasselCallbackTable::NewCallback(Callback callback)
{
    std::lock_guard lock(mutex_);
    int id = nextReqId++;
    callbackMap.emplace(id, std::move(callback));
    return id;
}

void BrasselCallbackTable::CallBackFunc(int reqId, int code, const std::string& data)
{
    if (reqId == -1) {
        try {
            auto call = nlohmann::json::parse(data);
            auto method = call.at("method").get<std::string>();
            nativeCall(method, call.at("data"));
        } catch (...) {
            engine::LogException(std::current_exception());
            engine::LogError(data);
        }
        return;
    }
    Callback callback;
    {
        std::lock_guard lock(mutex_);
        auto it = callbackMap.find(reqId);
        if (it == callbackMap.end()) {
            return;
        }
        // Taken out and erased under the lock before it runs: a second answer with the same id
        // finds nothing, and the callback may call NewCallback without locking the mutex twice.
        callback = std::move(it->second);
        callbackMap.erase(it);
    }
    if (callback) {
        callback(code, data);
    }
}

size_t BrasselCallbackTable::PendingCount() const
{
    std::lock_guard lock(mutex_);
    return callbackMap.size();
}
