#include "net/WebSocketClient.h"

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
    socket->SetRequestHeader("Cookie", manager.Cookie());
}

WebSocketClient::~WebSocketClient() = default;

engine::Task WebSocketClient::Connect(std::string url)
{
    auto self = shared_from_this();
    if (status != WebSocketStatus::None) {
        co_return;
    }
    status = WebSocketStatus::Connecting;
    auto attempt = socket->ConnectAsync(url);
    PollOnce(attempt);
    while (!attempt->IsDone()) {
        co_await engine::WaitForNextFrame();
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
    if (socket->State() == engine::WebSocketState::Open) {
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
        message.insert(message.end(), receive->buffer.begin(),
                       receive->buffer.begin() + static_cast<std::ptrdiff_t>(receive->Count));
        if (receive->EndOfMessage) {
            if (self->closed) {
                co_return;
            }
            const std::vector<uint8_t> whole = std::move(message);
            message = {};
            self->OnMessage.Invoke(whole);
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
