#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"

// The far end of a scripted platform socket: the test decides when the connect
// succeeds, what arrives and when the peer closes, and reads back what was sent.
struct ScriptedPeer {
    std::string url;
    std::map<std::string, std::string> headers;
    double createdAt = 0;  // the world's real time when the client made the socket

    bool autoAccept = true;
    bool refuse = false;      // the connect fails
    bool holdSends = false;   // sends stay in flight until CompleteSend

    engine::WebSocketState state = engine::WebSocketState::None;
    std::shared_ptr<engine::NetOperation> connect;
    std::shared_ptr<engine::WebSocketReceiveOperation> receive;
    std::deque<std::vector<uint8_t>> inbound;   // messages waiting for a receive
    size_t inboundOffset = 0;                   // of the front message
    std::vector<std::vector<uint8_t>> sent;     // whole messages the client sent
    std::deque<std::shared_ptr<engine::NetOperation>> sendsInFlight;
    int sendsStarted = 0;
    int maxSendsInFlight = 0;
    bool closedByClient = false;
    uint16_t closeStatus = 0;

    void Accept();
    void Refuse();
    void Deliver(std::vector<uint8_t> message);
    void CloseFromServer();
    void CompleteSend();
    void Pump();  // hands queued data to a waiting receive
};

class ScriptedWebSocket : public engine::IWebSocket {
public:
    explicit ScriptedWebSocket(std::shared_ptr<ScriptedPeer> peer) : peer_(std::move(peer)) {}

    void SetRequestHeader(const std::string& name, const std::string& value) override;
    std::shared_ptr<engine::NetOperation> ConnectAsync(const std::string& url) override;
    std::shared_ptr<engine::WebSocketReceiveOperation> ReceiveAsync(size_t capacity) override;
    std::shared_ptr<engine::NetOperation> SendAsync(std::vector<uint8_t> data, engine::WebSocketMessageType type,
                                                    bool endOfMessage) override;
    std::shared_ptr<engine::NetOperation> CloseAsync(uint16_t status, const std::string& reason) override;
    engine::WebSocketState State() const override { return peer_->state; }

private:
    std::shared_ptr<ScriptedPeer> peer_;
};

// Installs the scripted socket as the platform socket while it lives; every socket the
// client makes gets a new peer, in order.
class ScriptedSockets {
public:
    ScriptedSockets();
    ~ScriptedSockets();

    std::vector<std::shared_ptr<ScriptedPeer>> peers;
    // Applied to each new peer before the client uses it.
    bool autoAccept = true;
    bool refuse = false;

    ScriptedPeer& Last() { return *peers.back(); }
};
