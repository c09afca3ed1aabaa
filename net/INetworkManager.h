#pragma once

// What the generated request and report stubs of the entities need of the network
// manager. The manager (OrvanManager) implements it; the last one constructed is the
// one the stubs use, as the game has a single network manager per run.
//
//   auto promise = player->RequestAtlasBuy(1, EMAdBonusType::None);   // a stub
//   // which does:  manager.Request<RespAtlasBuy>(manager.GetAddress(*player) + ".AtlasBuy", message)
//
// `Request<T>` returns a promise of the decoded response: resolved with a new T decoded
// from a success answer's body, rejected with the server's error, a decode error, or
// whatever SendRequest threw (no transport, for example).

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "net/IEntity.h"
#include "net/IMessage.h"
#include "net/Promise.h"

namespace Orvan {

// The promise a request stub returns.
template <typename T>
using ResponsePromise = Promise<std::shared_ptr<T>>;

class INetworkManager {
public:
    INetworkManager();
    virtual ~INetworkManager();
    INetworkManager(const INetworkManager&) = delete;
    INetworkManager& operator=(const INetworkManager&) = delete;

    // The manager the stubs send through; throws std::logic_error when there is none.
    static INetworkManager& Current();
    static INetworkManager* CurrentOrNull();

    // Sends `payload` on `route` as a request. When the answer is a success, decodes its
    // body into `response` (Unmarshal over the whole body) and calls `onResolved`; when
    // it is an error code, or the body does not decode, calls `onRejected` with the
    // error. Either callback runs at most once. May throw (no transport, say): the
    // caller's promise then rejects with that exception.
    virtual void SendRequest(const std::string& route, const IRequestMessage& payload,
                             std::shared_ptr<IResponseMessage> response, std::function<void()> onResolved,
                             std::function<void(std::exception_ptr)> onRejected) = 0;

    // Sends `payload` on `route` as a one-way report; throws when it cannot be sent.
    virtual void Report(const std::string& route, const IReportMessage& payload) = 0;

    // The address under which `entity` is registered; throws when it is not registered.
    virtual std::string GetAddress(const IEntity& entity) const = 0;

    template <typename T>
    ResponsePromise<T> Request(const std::string& route, const IRequestMessage& payload)
    {
        return ResponsePromise<T>([&](auto resolve, auto reject) {
            auto response = std::make_shared<T>();
            SendRequest(route, payload, response, [resolve, response] { resolve(response); },
                        [reject](std::exception_ptr error) { reject(error); });
        });
    }
};

}  // namespace Orvan
