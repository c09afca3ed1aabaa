#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetOperation.h"

namespace engine {

// The platform WebSocket: connect with request headers, binary or text sends with an
// end-of-message flag, receives in parts into a buffer of the caller's size that report
// the byte count, the message type and whether the part ends the message, and a close
// with a status. Every operation is asynchronous and completes while the network
// context is polled (NetContext::Poll, once per frame).
//
//   auto socket = engine::CreateWebSocket();
//   socket->SetRequestHeader("Cookie", cookie);
//   auto connect = socket->ConnectAsync("wss://host:443/ws");
//   ... each frame: if (connect->IsDone()) ...
enum class WebSocketState { None, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted };

enum class WebSocketMessageType { Binary, Text, Close };

class WebSocketReceiveOperation : public NetOperation {
public:
    explicit WebSocketReceiveOperation(size_t capacity) : buffer(capacity) {}

    std::vector<uint8_t> buffer;  // filled from the front with Count bytes
    size_t Count = 0;
    WebSocketMessageType MessageType = WebSocketMessageType::Binary;
    bool EndOfMessage = false;
};

class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    // Throws std::invalid_argument for a line break and std::length_error for a value
    // longer than MaxRequestHeaderLength: such a header cannot go into a request.
    virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
    virtual std::shared_ptr<NetOperation> ConnectAsync(const std::string& url) = 0;
    // One receive at a time; the result says how much of the buffer was filled.
    virtual std::shared_ptr<WebSocketReceiveOperation> ReceiveAsync(size_t capacity) = 0;
    // One send at a time.
    virtual std::shared_ptr<NetOperation> SendAsync(std::vector<uint8_t> data, WebSocketMessageType type,
                                                    bool endOfMessage) = 0;
    virtual std::shared_ptr<NetOperation> CloseAsync(uint16_t status, const std::string& reason) = 0;
    virtual WebSocketState State() const = 0;
};

// Normal closure.
inline constexpr uint16_t WebSocketCloseNormal = 1000;
// Longer header values are refused by common servers (and cannot be framed at all past
// 64 KiB).
inline constexpr size_t MaxRequestHeaderLength = 8192;
// The longest message the real client reads; a longer one fails the receive.
inline constexpr size_t MaxWebSocketMessageLength = 4 * 1024 * 1024;

// Makes a platform socket. Tests swap in a scripted one; the default is the real client.
using WebSocketFactory = std::function<std::unique_ptr<IWebSocket>()>;
std::unique_ptr<IWebSocket> CreateWebSocket();
void SetWebSocketFactory(WebSocketFactory factory);  // an empty factory restores the real client
std::unique_ptr<IWebSocket> CreateBeastWebSocket();  // the real client, whatever the factory

}  // namespace engine
