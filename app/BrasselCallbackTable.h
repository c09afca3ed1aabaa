#pragma once

// The publisher clients' table of requests waiting for a host answer, and the function
// behind their callback proxy. Requests are added on the main thread and answered on the
// host's thread, so every access goes through one lock; the callbacks themselves run
// outside it, on the answering thread.

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "app/IBrasselSDKClient.h"

class BrasselCallbackTable {
public:
    using Callback = std::function<void(int code, const std::string& data)>;

    explicit BrasselCallbackTable(BrasselNativeCall nativeCall) : nativeCall(std::move(nativeCall)) {}

    // Stores the callback under the next request id (from 1) and returns the id.
    int NewCallback(Callback callback);

    // The host's answer. reqId -1 is a call from the host: data is {"method", "data"}
    // and goes to nativeCall; a malformed one is logged with its raw text and dropped.
    // Any other id runs its callback once and forgets it; an unknown id is ignored.
    void CallBackFunc(int reqId, int code, const std::string& data);

    size_t PendingCount() const;

private:
    BrasselNativeCall nativeCall;
    mutable std::mutex mutex_;
    int nextReqId = 1;
    std::map<int, Callback> callbackMap;
};
