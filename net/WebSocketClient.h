#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Task.h"
#include "net/OrvanEvent.h"

namespace engine {
class IWebSocket;
}

namespace Orvan {

class ITransportHost;

enum class WebSocketStatus { None = 0, Connecting = 1, Established = 2, Disconnected = 3 };

// One connection attempt and the connection that follows it, over the platform socket.
// It delivers each whole binary message, sends queued messages one at a time in order,
// and reports its end exactly once. Its work runs in frame-stepped tasks on the host, so
// every event is raised on the main thread. Held by shared_ptr: its tasks keep it alive
// until they end.
//
//   auto socket = std::make_shared<WebSocketClient>(host);
//   socket->OnMessage.Add([](const std::vector<uint8_t>& message) { ... });
//   socket->OnClose.Add([](std::exception_ptr reason) { ... });
//   co_await socket->Connect(url);
//   socket->Send(frame);
class WebSocketClient : public std::enable_shared_from_this<WebSocketClient> {
public:
    static constexpr size_t ReceiveBufferSize = 8192;
    // The longest message the client assembles; a longer one closes the connection
    // (with its reason logged) instead of growing without bound.
    static constexpr size_t MaxMessageSize = 4 * 1024 * 1024;

    explicit WebSocketClient(ITransportHost& manager);
    ~WebSocketClient();

    // A handler's exception is not caught: it ends the receive task, the client stays open.
    OrvanEvent<const std::vector<uint8_t>&> OnMessage;
    engine::Event<std::exception_ptr> OnClose;

    engine::Task Connect(std::string url);
    void Send(std::vector<uint8_t> data);
    void Disconnect();
    // Closes with status 1000 and waits for the close to complete.
    engine::Task SendClose();

    WebSocketStatus Status() const { return status; }
    std::exception_ptr Exception() const { return exception; }
    bool Closed() const { return closed; }

private:
    void close(std::exception_ptr ex);
    static engine::Task ReceiveWorker(std::shared_ptr<WebSocketClient> self);
    static engine::Task SendWorker(std::shared_ptr<WebSocketClient> self);

    std::unique_ptr<engine::IWebSocket> socket;
    ITransportHost& manager;
    WebSocketStatus status = WebSocketStatus::None;
    std::exception_ptr exception;
    std::exception_ptr headerError;  // the cookie could not go into the request: the connect fails
    std::deque<std::vector<uint8_t>> sendQueue;
    bool closed = false;
};

}  // namespace Orvan
