#include "net/WebSocketClient.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/net/NetContext.h"
#include "engine/net/WebSocket.h"
#include "net/ITransportHost.h"

namespace Orvan {

namespace {

// Lets an operation that can complete at once (the data is already buffered) do so in
// this frame, so several buffered messages are handled in one frame.
template <typename Op>
void PollOnce(const std::shared_ptr<Op>& op)
{
    if (!op->IsDone()) {
        engine::NetContext::Poll();
    }
}

}  // namespace

WebSocketClient::WebSocketClient(ITransportHost& manager) : socket(engine::CreateWebSocket()), manager(manager)
{
    try {
        socket->SetRequestHeader("Cookie", manager.Cookie());
    } catch (...) {
        // A cookie the request cannot carry (too long, a line break) fails this attempt
        // in Connect, where the owner's retry path sees it, not here.
        headerError = std::current_exception();
    }
}

WebSocketClient::~WebSocketClient() = default;

engine::Task WebSocketClient::Connect(std::string url)
{
    auto self = shared_from_this();
    if (status != WebSocketStatus::None) {
        co_return;
    }
    status = WebSocketStatus::Connecting;
    if (headerError) {
        close(headerError);
        co_return;
    }
    auto attempt = socket->ConnectAsync(url);
    PollOnce(attempt);
    while (!attempt->IsDone()) {
        co_await engine::WaitForNextFrame();
    }
    if (attempt->IsFaulted() && !closed) {
        engine::LogWarning("[NETWORK_CONNECTION_ERROR] connect to " + engine::LogValue(url) +
                           " failed: " + engine::ExceptionMessage(attempt->Exception()));
    }
    // Succeeded or failed alike: after a failure the receive task's first step finds the
    // socket not open and closes the client before this task ends.
    if (!closed) {
        status = WebSocketStatus::Established;
    }
    manager.Spawn(ReceiveWorker(self));
    manager.Spawn(SendWorker(self));
}

void WebSocketClient::Send(std::vector<uint8_t> data)
{
    if (closed) {
        return;
    }
    if (socket->State() == engine::WebSocketState::Open) {
        sendQueue.push_back(std::move(data));
    } else {
        close(nullptr);
    }
}

void WebSocketClient::Disconnect() { close(nullptr); }

engine::Task WebSocketClient::SendClose()
{
    auto self = shared_from_this();
    auto closing = socket->CloseAsync(engine::WebSocketCloseNormal, "");
    PollOnce(closing);
    while (!closing->IsDone()) {
        co_await engine::WaitForNextFrame();
    }
}

void WebSocketClient::close(std::exception_ptr ex)
{
    if (closed) {
        return;
    }
    auto keep = shared_from_this();  // a close handler may drop its owner's reference
    if (ex) {
        engine::LogError("[NETWORK_CONNECTION_ERROR] " + engine::ExceptionMessage(ex));
    }
    closed = true;
    status = WebSocketStatus::Disconnected;
    exception = ex;
    sendQueue.clear();
    const auto state = socket->State();
    // A connect still under way is abandoned too, so the attempt ends now rather than
    // when the platform's own time-out fires.
    if (state == engine::WebSocketState::Open || state == engine::WebSocketState::Connecting) {
        socket->CloseAsync(engine::WebSocketCloseNormal, "");
    }
    OnClose.Invoke(ex);
}

engine::Task WebSocketClient::ReceiveWorker(std::shared_ptr<WebSocketClient> self)
{
    std::vector<uint8_t> message;
    for (;;) {
        if (self->closed) {
            co_return;
        }
        if (self->socket->State() != engine::WebSocketState::Open) {
            self->close(nullptr);
            co_return;
        }
        auto receive = self->socket->ReceiveAsync(ReceiveBufferSize);
        PollOnce(receive);
        while (!receive->IsDone()) {
            co_await engine::WaitForNextFrame();
        }
        if (receive->IsFaulted()) {
            self->close(receive->Exception());
            co_return;
        }
        if (receive->MessageType == engine::WebSocketMessageType::Close) {
            self->close(nullptr);
            co_return;
        }
        if (message.size() + receive->Count > MaxMessageSize) {
            self->close(std::make_exception_ptr(std::length_error(
                "a message from the server is longer than " + std::to_string(MaxMessageSize) + " bytes")));
            co_return;
        }
        message.insert(message.end(), receive->buffer.begin(),
                       receive->buffer.begin() + static_cast<std::ptrdiff_t>(receive->Count));
        if (receive->EndOfMessage) {
            if (self->closed) {
                co_return;
            }
            const std::vector<uint8_t> whole = std::move(message);
            message = {};
            try {
                self->OnMessage.Invoke(whole);
            } catch (...) {
                // Ends receiving on this connection, which stays open until its owner's
                // time-out closes it; said once here so the silence has a reason.
                engine::LogError("[NETWORK_CONNECTION_ERROR] a message could not be handled, nothing more is read "
                                 "on this connection: " + engine::ExceptionMessage(std::current_exception()));
                throw;
            }
        }
    }
}

engine::Task WebSocketClient::SendWorker(std::shared_ptr<WebSocketClient> self)
{
    for (;;) {
        if (self->closed) {
            co_return;
        }
        if (self->sendQueue.empty()) {
            co_await engine::WaitForNextFrame();
            continue;
        }
        std::vector<uint8_t> data = std::move(self->sendQueue.front());
        self->sendQueue.pop_front();
        auto send = self->socket->SendAsync(std::move(data), engine::WebSocketMessageType::Binary, true);
        PollOnce(send);
        while (!send->IsDone()) {
            co_await engine::WaitForNextFrame();
        }
        if (send->IsFaulted()) {
            self->close(send->Exception());
        }
    }
}

}  // namespace Orvan
