#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetContext.h"
#include "engine/net/WebSocket.h"
#include "net/TransportPackage.h"

// A bare client of the session protocol over the platform socket: it sends frames as
// given and hands back what arrives, so a test can speak to the emulator byte by byte.
class RawSession {
public:
    explicit RawSession(const std::string& url, const std::string& cookie);

    bool Open() const { return open_; }
    void SendFrame(Orvan::TransportAction action, uint32_t ack, uint32_t seq, const std::vector<uint8_t>& payload);
    // The next whole message, or nothing when the connection ended or none came in time.
    std::optional<std::vector<uint8_t>> Receive(std::chrono::milliseconds wait = std::chrono::seconds(5));
    // True when nothing arrives within the wait (the connection may stay open).
    bool Silent(std::chrono::milliseconds wait);

    Orvan::SessionId Handshake(Orvan::HandshakeAction action, const Orvan::SessionId& id, uint32_t ack, uint32_t seq,
                               Orvan::TransportPackage* answerFrame = nullptr,
                               Orvan::HandshakeAction* answerAction = nullptr);

private:
    std::unique_ptr<engine::IWebSocket> socket_;
    std::shared_ptr<engine::WebSocketReceiveOperation> pending_;
    std::vector<uint8_t> partial_;
    std::vector<uint8_t> last_;
    bool open_ = false;
};

template <typename Done>
bool PollUntil(Done done, std::chrono::milliseconds wait = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        engine::NetContext::Poll();
    }
    return true;
}
