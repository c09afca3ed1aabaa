// The session layer fed as a server would feed it: the network manager and its transport
// on a scripted socket, the input read as a list of steps (a server message, a frame, a
// second passing, a request from the game, a dropped connection). Whatever the server
// sends, the client must not crash, read out of bounds or hold more than it was given;
// the manager's own faults (a decode error that ends receiving) are allowed.
//
// Each step starts with one byte:
//   0  a raw message: 2-byte length (little-endian), then that many bytes
//   1  a handshake answer: action byte; the 36-byte id is taken from the input
//   2  a heartbeat: ack byte, seq byte, 8-byte timestamp
//   3  a response: ack byte, seq byte, request id byte, code byte, 1-byte body length, body
//   4  a notification: ack byte, seq byte, 1-byte route length, route, 1-byte body length, body
//   5  one frame;  6  n/4 seconds pass (next byte);  7  the game sends a request
//   8  the server closes the connection
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <deque>
#include <span>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "data/entities/EntityFactory.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/net/WebSocket.h"
#include "net/IMessage.h"
#include "net/OrvanManager.h"
#include "net/TransportPackage.h"

namespace {

using namespace Orvan;

// The far end: connects at once, hands queued messages to receives, swallows sends.
struct Peer {
    engine::WebSocketState state = engine::WebSocketState::None;
    std::deque<std::vector<uint8_t>> inbound;
    std::shared_ptr<engine::WebSocketReceiveOperation> receive;
    bool closing = false;

    void Pump()
    {
        if (!receive || inbound.empty()) {
            return;
        }
        auto op = std::move(receive);
        auto message = std::move(inbound.front());
        inbound.pop_front();
        if (closing && inbound.empty() && message.empty()) {
            op->MessageType = engine::WebSocketMessageType::Close;
            op->EndOfMessage = true;
            state = engine::WebSocketState::Closed;
            op->Complete();
            return;
        }
        // Parts of at most the buffer's size; the rest waits at the front.
        const size_t count = std::min(op->buffer.size(), message.size());
        std::copy_n(message.begin(), count, op->buffer.begin());
        op->Count = count;
        op->EndOfMessage = count == message.size();
        if (!op->EndOfMessage) {
            inbound.emplace_front(message.begin() + static_cast<std::ptrdiff_t>(count), message.end());
        }
        op->Complete();
    }
};

class FuzzSocket : public engine::IWebSocket {
public:
    explicit FuzzSocket(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::shared_ptr<engine::NetOperation> ConnectAsync(const std::string&) override
    {
        auto op = std::make_shared<engine::NetOperation>();
        peer_->state = engine::WebSocketState::Open;
        op->Complete();
        return op;
    }
    std::shared_ptr<engine::WebSocketReceiveOperation> ReceiveAsync(size_t capacity) override
    {
        auto op = std::make_shared<engine::WebSocketReceiveOperation>(capacity);
        if (peer_->state != engine::WebSocketState::Open) {
            op->Complete(std::make_exception_ptr(std::runtime_error("not open")));
            return op;
        }
        peer_->receive = op;
        peer_->Pump();
        return op;
    }
    std::shared_ptr<engine::NetOperation> SendAsync(std::vector<uint8_t>, engine::WebSocketMessageType, bool) override
    {
        auto op = std::make_shared<engine::NetOperation>();
        op->Complete();
        return op;
    }
    std::shared_ptr<engine::NetOperation> CloseAsync(uint16_t, const std::string&) override
    {
        peer_->state = engine::WebSocketState::Closed;
        if (peer_->receive) {
            auto pending = std::move(peer_->receive);
            pending->Complete(std::make_exception_ptr(std::runtime_error("closed")));
        }
        auto op = std::make_shared<engine::NetOperation>();
        op->Complete();
        return op;
    }
    engine::WebSocketState State() const override { return peer_->state; }

private:
    std::shared_ptr<Peer> peer_;
};

struct BytesRequest : IRequestMessage {
    std::vector<uint8_t> Marshal() const override { return {1, 2, 3}; }
};

struct BytesResponseStub : IResponseMessage {
    void Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length) override
    {
        body.assign(data.begin() + start, data.begin() + start + length);
    }
    std::vector<uint8_t> body;
};

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::vector<uint8_t> Take(size_t n)
    {
        n = std::min(n, size - at);
        std::vector<uint8_t> out(data + at, data + at + n);
        at += n;
        return out;
    }
};

class Runner : public engine::Component {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    std::vector<std::shared_ptr<Peer>> peers;
    engine::SetWebSocketFactory([&peers]() -> std::unique_ptr<engine::IWebSocket> {
        peers.push_back(std::make_shared<Peer>());
        return std::make_unique<FuzzSocket>(peers.back());
    });
    {
        engine::TestDriver driver;
        auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        OrvanManager manager("ws://fuzz/ws", std::make_unique<EntityFactory>());
        manager.OnError.Add([] {});
        auto started = runner->StartCoroutine(manager.Start());
        Input in{data, size};
        const auto deliver = [&](std::vector<uint8_t> message) {
            if (!peers.empty()) {
                peers.back()->inbound.push_back(std::move(message));
                peers.back()->Pump();
            }
        };
        int steps = 0;
        while (in.More() && steps++ < 256) {
            switch (in.Byte() % 9) {
            case 0: {
                const size_t length = in.Byte() | (static_cast<size_t>(in.Byte()) << 8);
                deliver(in.Take(length));
                break;
            }
            case 1: {
                const auto action = static_cast<HandshakeAction>(in.Byte());
                SessionId id{};
                const auto bytes = in.Take(SessionIdLength);
                std::copy(bytes.begin(), bytes.end(), id.begin());
                const uint32_t ack = in.Byte();
                deliver(TransportPackage::Build(TransportAction::Handshake, ack, 0, HandshakePackage::Encode(action, id)));
                break;
            }
            case 2: {
                const uint32_t ack = in.Byte();
                const uint32_t seq = in.Byte();
                uint64_t stamp = 0;
                for (int i = 0; i < 8; ++i) {
                    stamp |= static_cast<uint64_t>(in.Byte()) << (8 * i);
                }
                deliver(TransportPackage::Build(TransportAction::Heartbeat, ack, seq, HeartbeatPackage::Encode(stamp)));
                break;
            }
            case 3: {
                const uint32_t ack = in.Byte();
                const uint32_t seq = in.Byte();
                const uint32_t id = in.Byte();
                const auto code = static_cast<int32_t>(static_cast<int8_t>(in.Byte()));
                const auto body = in.Take(in.Byte());
                deliver(TransportPackage::Build(TransportAction::Response, ack, seq, ResponsePackage::Encode(id, code, body)));
                break;
            }
            case 4: {
                const uint32_t ack = in.Byte();
                const uint32_t seq = in.Byte();
                const auto routeBytes = in.Take(in.Byte());
                const auto body = in.Take(in.Byte());
                deliver(TransportPackage::Build(TransportAction::Notify, ack, seq,
                                                NotifyPackage::Encode(std::string(routeBytes.begin(), routeBytes.end()), body)));
                break;
            }
            case 5:
                driver.Step();
                break;
            case 6:
                driver.StepSeconds(static_cast<float>(in.Byte()) / 4.0f, 0.1f);
                break;
            case 7:
                // No transport (after it gave up) rejects the promise; nothing throws here.
                manager.Request<BytesResponseStub>(std::string(OrvanManager::GlobalEntityAddress) + ".Fuzz", BytesRequest());
                break;
            case 8:
                if (!peers.empty()) {
                    peers.back()->closing = true;
                    deliver({});
                }
                break;
            }
        }
        driver.Step();
    }
    engine::SetWebSocketFactory(nullptr);
    engine::SetLogSink(nullptr);
    return 0;
}
