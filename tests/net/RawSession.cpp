/*
 * Drives one platform socket synchronously: each step starts an asynchronous operation and polls
 * the network until it is done or the wait runs out. The constructor connects, SendFrame and
 * Receive move messages, and Handshake joins the two into one exchange. An unfinished receive and
 * the pieces of a half-read message are kept between calls, so a later call carries on where an
 * earlier one stopped.
 */
#include "tests/net/RawSession.h"

#include <utility>

RawSession::RawSession(const std::string& url, const std::string& cookie) : socket_(engine::CreateBeastWebSocket())
{
    socket_->SetRequestHeader("Cookie", cookie);
    auto connect = socket_->ConnectAsync(url);
    PollUntil([&] { return connect->IsDone(); });
    // The poll may give up after its default 10 s, so completion is checked again.
    open_ = connect->IsDone() && !connect->IsFaulted();
}

void RawSession::SendFrame(Orvan::TransportAction action, uint32_t ack, uint32_t seq,
                           const std::vector<uint8_t>& payload)
{
    auto send = socket_->SendAsync(Orvan::TransportPackage::Build(action, ack, seq, payload),
                                   engine::WebSocketMessageType::Binary, true);
    PollUntil([&] { return send->IsDone(); });
}

std::optional<std::vector<uint8_t>> RawSession::Receive(std::chrono::milliseconds wait)
{
    for (;;) {
        if (!pending_) {
            if (socket_->State() != engine::WebSocketState::Open) {
                open_ = false;
                return std::nullopt;
            }
            pending_ = socket_->ReceiveAsync(8192);
        }
        // On a time-out pending_ stays set, and the next call waits on the same receive. The wait
        // starts afresh for each piece of a message.
        if (!PollUntil([&] { return pending_->IsDone(); }, wait)) {
            return std::nullopt;
        }
        auto done = std::move(pending_);
        if (done->IsFaulted() || done->MessageType == engine::WebSocketMessageType::Close) {
            open_ = false;
            return std::nullopt;
        }
        partial_.insert(partial_.end(), done->buffer.begin(), done->buffer.begin() + static_cast<long>(done->Count));
        if (done->EndOfMessage) {
            return std::exchange(partial_, {});
        }
    }
}

// A message that does arrive is consumed, and an ended connection also counts as silent.
bool RawSession::Silent(std::chrono::milliseconds wait) { return !Receive(wait).has_value(); }

Orvan::SessionId RawSession::Handshake(Orvan::HandshakeAction action, const Orvan::SessionId& id, uint32_t ack,
                                       uint32_t seq, Orvan::TransportPackage* answerFrame,
                                       Orvan::HandshakeAction* answerAction)
{
    SendFrame(Orvan::TransportAction::Handshake, ack, seq, Orvan::HandshakePackage::Encode(action, id));
    auto message = Receive();
    // Without an answer the caller's output pointers are left untouched.
    if (!message) {
        return {};
    }
    last_ = std::move(*message);
    const auto frame = Orvan::TransportPackage::Parse(last_);
    const auto handshake = Orvan::HandshakePackage::Parse(frame.Payload);
    if (answerFrame) {
        *answerFrame = frame;
    }
    if (answerAction) {
        *answerAction = handshake.Action;
    }
    return handshake.Id;
}
