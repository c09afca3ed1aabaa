/*
 * Plays a platform socket in memory, with no network behind it. The client works on a
 * ScriptedWebSocket and the test on the ScriptedPeer, and both share the peer's state, queues and
 * open operations. Delivered messages wait in a queue until a receive is open; Pump brings the two
 * together and is called from either side, so it does not matter which comes first.
 * ScriptedSockets installs the factory that pairs a new socket with a new peer.
 */
#include "tests/net/ScriptedWebSocket.h"

#include <algorithm>
#include <stdexcept>

#include "engine/World.h"

using engine::WebSocketState;

namespace {
std::exception_ptr Error(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }
}  // namespace

void ScriptedPeer::Accept()
{
    if (state == WebSocketState::Connecting) {
        state = WebSocketState::Open;
        connect->Complete();
    }
}

void ScriptedPeer::Refuse()
{
    if (state == WebSocketState::Connecting) {
        state = WebSocketState::Aborted;
        connect->Complete(Error("connection refused"));
    }
}

void ScriptedPeer::Deliver(std::vector<uint8_t> message)
{
    inbound.push_back(std::move(message));
    Pump();
}

void ScriptedPeer::CloseFromServer()
{
    if (state != WebSocketState::Open) {
        return;
    }
    // The state changes before the pump because Pump takes an empty message for a close only in
    // CloseReceived.
    state = WebSocketState::CloseReceived;
    inbound.push_back({});  // an empty marker: the close message
    Pump();
}

void ScriptedPeer::CompleteSend()
{
    if (!sendsInFlight.empty()) {
        auto op = sendsInFlight.front();
        sendsInFlight.pop_front();
        op->Complete();
    }
}

void ScriptedPeer::Pump()
{
    if (!receive || receive->IsDone() || inbound.empty()) {
        return;
    }
    // Moving the operation out empties the slot before it completes, so one receive is never
    // completed twice.
    auto op = std::move(receive);
    auto& front = inbound.front();
    // The marker counts as the close only when it is last in the queue, so data delivered earlier
    // is read first.
    if (front.empty() && state == WebSocketState::CloseReceived && inbound.size() == 1) {
        inbound.pop_front();
        op->MessageType = engine::WebSocketMessageType::Close;
        op->EndOfMessage = true;
        state = WebSocketState::Closed;
        op->Complete();
        return;
    }
    // A message larger than the buffer is handed out in pieces: with 8192 bytes of room, 20000
    // bytes take three receives of 8192, 8192 and 3616, and just the last sets EndOfMessage.
    const size_t count = std::min(op->buffer.size(), front.size() - inboundOffset);
    std::copy_n(front.begin() + static_cast<long>(inboundOffset), count, op->buffer.begin());
    op->Count = count;
    op->MessageType = engine::WebSocketMessageType::Binary;
    inboundOffset += count;
    op->EndOfMessage = inboundOffset == front.size();
    if (op->EndOfMessage) {
        inbound.pop_front();
        inboundOffset = 0;
    }
    op->Complete();
}

void ScriptedWebSocket::SetRequestHeader(const std::string& name, const std::string& value)
{
    peer_->headers[name] = value;
}

std::shared_ptr<engine::NetOperation> ScriptedWebSocket::ConnectAsync(const std::string& url)
{
    peer_->url = url;
    peer_->state = WebSocketState::Connecting;
    peer_->connect = std::make_shared<engine::NetOperation>();
    auto op = peer_->connect;
    // Refusal wins over autoAccept. With neither set, the connect stays open until the test calls
    // Accept or Refuse.
    if (peer_->refuse) {
        peer_->Refuse();
    } else if (peer_->autoAccept) {
        peer_->Accept();
    }
    return op;
}

std::shared_ptr<engine::WebSocketReceiveOperation> ScriptedWebSocket::ReceiveAsync(size_t capacity)
{
    auto op = std::make_shared<engine::WebSocketReceiveOperation>(capacity);
    // CloseReceived still allows a receive, since that is how the client gets the remaining data
    // and the close.
    if (peer_->state != WebSocketState::Open && peer_->state != WebSocketState::CloseReceived) {
        op->Complete(Error("not open"));
        return op;
    }
    peer_->receive = op;
    peer_->Pump();
    return op;
}

std::shared_ptr<engine::NetOperation> ScriptedWebSocket::SendAsync(std::vector<uint8_t> data,
                                                                   engine::WebSocketMessageType, bool)
{
    auto op = std::make_shared<engine::NetOperation>();
    if (peer_->state != WebSocketState::Open) {
        op->Complete(Error("not open"));
        return op;
    }
    peer_->sent.push_back(std::move(data));
    ++peer_->sendsStarted;
    if (peer_->holdSends) {
        peer_->sendsInFlight.push_back(op);
        peer_->maxSendsInFlight = std::max(peer_->maxSendsInFlight, static_cast<int>(peer_->sendsInFlight.size()));
    } else {
        op->Complete();
    }
    return op;
}

std::shared_ptr<engine::NetOperation> ScriptedWebSocket::CloseAsync(uint16_t status, const std::string&)
{
    auto op = std::make_shared<engine::NetOperation>();
    peer_->closedByClient = true;
    peer_->closeStatus = status;
    peer_->state = WebSocketState::Closed;
    // Closing fails whatever is still open, so no task is left waiting on a connect or a receive.
    if (peer_->connect && !peer_->connect->IsDone()) {
        peer_->connect->Complete(Error("connect abandoned"));
    }
    if (peer_->receive) {
        auto pending = std::move(peer_->receive);
        pending->Complete(Error("closed"));
    }
    op->Complete();
    return op;
}

ScriptedSockets::ScriptedSockets()
{
    // The factory captures this object, which is why the destructor takes it out again.
    engine::SetWebSocketFactory([this]() -> std::unique_ptr<engine::IWebSocket> {
        auto peer = std::make_shared<ScriptedPeer>();
        peer->autoAccept = autoAccept;
        peer->refuse = refuse;
        // Without a current world createdAt keeps its 0.
        if (auto* world = engine::World::Current()) {
            peer->createdAt = world->RealtimeSinceStartup();
        }
        peers.push_back(peer);
        return std::make_unique<ScriptedWebSocket>(peer);
    });
}

ScriptedSockets::~ScriptedSockets() { engine::SetWebSocketFactory(nullptr); }
