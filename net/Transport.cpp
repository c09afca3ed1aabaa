/*
 * Keeps one session with the server going across successive WebSocket connections. Outgoing
 * payloads get consecutive numbers and stay in payloadCache until acknowledged, so what a lost
 * socket swallowed goes out again after the next handshake. TryConnect opens a socket and sends
 * the handshake; the answer, in OnSocketMessage, replays the cache and starts the heartbeat. A
 * lost socket leads through OnSocketClose to a delayed reconnect, until the retries run out and
 * GiveUp reports the pending requests as lost. The coroutines need the object to be owned by a
 * shared_ptr.
 */
#include "net/Transport.h"

#include <climits>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/ITransportHost.h"
#include "net/NetworkException.h"
#include "net/WebSocketClient.h"

namespace Orvan {

Transport::Transport(ITransportHost& manager, std::string url) : manager(manager), url(std::move(url)) {}

Transport::~Transport() { Unsubscribe(); }

uint64_t Transport::GetTimestamp() { return static_cast<uint64_t>(engine::Clock::Current().UtcMilliseconds()); }

// Gives server minus local time, so 5000 against 3000 is 2000, which ServerTimeMS adds to the
// local clock. Empty when an input exceeds int64 or the offset is beyond the bound.
std::optional<int64_t> Transport::ClockOffset(uint64_t serverMs, uint64_t localMs)
{
    constexpr uint64_t limit = static_cast<uint64_t>(INT64_MAX);
    if (serverMs > limit || localMs > limit) {
        return std::nullopt;
    }
    // Both fit in int64 and are not negative, so the difference cannot overflow.
    const int64_t offset = static_cast<int64_t>(serverMs) - static_cast<int64_t>(localMs);
    if (offset > MaxServerClockOffsetMs || offset < -MaxServerClockOffsetMs) {
        return std::nullopt;
    }
    return offset;
}

int64_t Transport::ServerTimeMS() const { return static_cast<int64_t>(GetTimestamp()) + serverTimeDiff.count(); }

std::chrono::system_clock::time_point Transport::ServerTime() const
{
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ServerTimeMS()));
}

void Transport::Request(const std::string& router, const std::vector<uint8_t>& payload, ResponseCallback callback,
                        LostCallback onLost)
{
    // Encoding comes before any state changes, so a throw uses up no request id and leaves no
    // pending entry.
    auto body = RequestPackage::Encode(nextReqId, router, payload);  // throws for an overlong route
    const uint32_t id = nextReqId++;
    pendings[id] = Pending{std::move(callback), std::move(onLost)};
    SendPayload(TransportAction::Request, std::move(body));
}

void Transport::Report(const std::string& router, const std::vector<uint8_t>& payload)
{
    SendPayload(TransportAction::Report, ReportPackage::Encode(router, payload));
}

// Number and cache entry are taken even without a connection; the replay after the handshake then
// delivers the payload. They must grow together, since TrimCache and the replay work out an
// entry's number from its position.
void Transport::SendPayload(TransportAction action, std::vector<uint8_t> payload)
{
    const uint32_t ack = lastServerSeq;
    lastClientSeq += 1;
    auto data = std::make_shared<const std::vector<uint8_t>>(std::move(payload));
    payloadCache.push_back({action, data});
    TrySendRaw(action, ack, lastClientSeq, *data);
}

void Transport::TrySendRaw(TransportAction action, uint32_t ack, uint32_t seq, ByteView payload)
{
    if (connected && socket) {
        socket->Send(TransportPackage::Build(action, ack, seq, payload));
    }
}

void Transport::TrimCache(uint32_t ack)
{
    // base is the highest number no longer cached. With lastClientSeq 10 and 4 entries it is 6 and
    // the cache holds 7 to 10: an ack of 8 drops two entries, an ack of 6 or less drops none.
    const uint32_t base = lastClientSeq - static_cast<uint32_t>(payloadCache.size());
    if (ack >= base + 1) {
        const size_t drop = std::min<size_t>(ack - base, payloadCache.size());
        payloadCache.erase(payloadCache.begin(), payloadCache.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

engine::Task Transport::Connect()
{
    auto self = shared_from_this();
    if (socket) {
        co_return;
    }
    // Disconnect and OnPause set this to stop automatic retries; a deliberate Connect lifts it.
    forceClose = false;
    co_await TryConnect();
}

engine::Task Transport::TryConnect()
{
    auto self = shared_from_this();
    if (socket || forceClose) {
        co_return;
    }
    broken = false;
    auto client = std::make_shared<WebSocketClient>(manager);
    // Set before the first wait, so a second caller meets a socket and returns, and the watchdog
    // and the check after Connect can tell this attempt from a later one.
    socket = client;
    std::weak_ptr<Transport> weak = self;
    closeToken = client->OnClose.Add([weak](std::exception_ptr ex) {
        if (auto transport = weak.lock()) {
            transport->OnSocketClose(ex);
        }
    });
    messageToken = client->OnMessage.Add([weak](const std::vector<uint8_t>& data) {
        if (auto transport = weak.lock()) {
            transport->OnSocketMessage(data);
        }
    });
    manager.Spawn(HandshakeWatchdog(client));
    co_await client->Connect(url);
    if (socket != client) {
        co_return;  // it closed during the attempt
    }
    std::vector<uint8_t> frame;
    // To restore, the header carries the last number received from the server and the last of ours
    // known to be acknowledged: 10 sent with 4 still cached gives 6.
    if (sessionId) {
        frame = TransportPackage::Build(TransportAction::Handshake, lastServerSeq,
                                        lastClientSeq - static_cast<uint32_t>(payloadCache.size()),
                                        HandshakePackage::Encode(HandshakeAction::RestoreSession, *sessionId));
    } else {
        frame = TransportPackage::Build(TransportAction::Handshake, 0, 0,
                                        HandshakePackage::Encode(HandshakeAction::NewSession, SessionId{}));
    }
    client->Send(std::move(frame));
    // Also ends when the transport gives up, so nothing that waits on the first
    // connection waits for ever.
    while (!connected && !gaveUp) {
        co_await engine::WaitForNextFrame();
    }
}

engine::Task Transport::reconnect(float delay)
{
    auto self = shared_from_this();
    co_await engine::WaitForSecondsRealtime(delay);
    retryCount += 1;
    co_await TryConnect();
}

engine::Task Transport::HandshakeWatchdog(std::weak_ptr<WebSocketClient> attempt)
{
    auto self = shared_from_this();
    // Monotonic: a change of the device's wall clock must not end an attempt early. The
    // server's time, not the frames': unpaced frames must not run the time-out out before
    // a server on this machine could answer.
    const double start = engine::Clock::Current().PeerMonotonicSeconds();
    for (;;) {
        auto current = attempt.lock();
        if (!current || socket != current || connected) {
            co_return;
        }
        if (engine::Clock::Current().PeerMonotonicSeconds() - start >= HandshakeTimeoutSeconds) {
            Broken(fmt::format("no session handshake answer within {} s", HandshakeTimeoutSeconds));
            co_return;
        }
        // Released before the wait, so the watchdog does not keep a finished attempt's client
        // alive.
        current.reset();
        co_await engine::WaitForSecondsRealtime(0.25f);
    }
}

engine::Task Transport::HeartbeatWorker()
{
    auto self = shared_from_this();
    lastReceiveHeartbeat = GetTimestamp();
    // Zero makes the first pass send a heartbeat at once, while the receive time set to now gives
    // the server the full time-out to answer.
    lastSendHeartbeat = 0;
    // Ties this worker to one connection: it ends once the socket changes, and the next handshake
    // starts another.
    const std::shared_ptr<WebSocketClient> remembered = socket;
    for (;;) {
        if (!socket || socket != remembered) {
            co_return;
        }
        const uint64_t now = GetTimestamp();
        if (now - lastReceiveHeartbeat >= HeartbeatTimeoutMs) {
            engine::LogWarningF("[NETWORK_CONNECTION_ERROR] no heartbeat from the server for {} ms; reconnecting",
                                now - lastReceiveHeartbeat);
            socket->Disconnect();
            co_return;
        }
        if (now - lastSendHeartbeat >= HeartbeatIntervalMs) {
            lastSendHeartbeat = now;
            // Heartbeats carry the current number without advancing it and are not cached, so a
            // lost one is not replayed.
            TrySendRaw(TransportAction::Heartbeat, lastServerSeq, lastClientSeq, HeartbeatPackage::Encode(now));
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void Transport::OnSocketMessage(const std::vector<uint8_t>& data)
{
    // Too short for the header: throws, which ends the socket's receive task.
    const auto frame = TransportPackage::Parse(data);
    if (frame.Action == static_cast<uint8_t>(TransportAction::Handshake)) {
        if (connected) {
            return Broken("a second session handshake on an open connection");
        }
        const auto handshake = HandshakePackage::Parse(frame.Payload);
        if (handshake.Action != HandshakeAction::Success) {
            return Broken(fmt::format("session handshake refused (answer {})", static_cast<int>(handshake.Action)));
        }
        if (sessionId) {
            if (frame.Ack > lastClientSeq) {
                return Broken(fmt::format("restore acknowledges {} payloads, only {} were sent", frame.Ack, lastClientSeq));
            }
            TrimCache(frame.Ack);
        }
        // Must precede the replay, as TrySendRaw drops frames until it is set; it also ends the
        // watchdog and the wait in TryConnect.
        connected = true;
        answered = false;
        clockWarned = false;
        if (!sessionId) {
            sessionId = handshake.Id;
            OnConnect.Invoke();
        }
        const uint32_t count = static_cast<uint32_t>(payloadCache.size());
        // Numbers are rebuilt from the position: lastClientSeq 10 with 3 entries resends 8, 9 and
        // 10.
        for (uint32_t i = 0; i < count; ++i) {
            const auto& cached = payloadCache[i];
            TrySendRaw(cached.action, lastServerSeq, lastClientSeq - count + i + 1, *cached.data);
        }
        manager.Spawn(HeartbeatWorker());
        return;
    }
    // An acknowledgement of payloads never sent cannot be trimmed: the peer is confused.
    if (frame.Ack > lastClientSeq) {
        return Broken(fmt::format("frame acknowledges {} payloads, only {} were sent", frame.Ack, lastClientSeq));
    }
    TrimCache(frame.Ack);
    // Stored before the handlers run, so a request sent from one already acknowledges this frame.
    lastServerSeq = frame.Seq;
    switch (static_cast<TransportAction>(frame.Action)) {
    case TransportAction::Notify: {
        const auto notify = NotifyPackage::Parse(frame.Payload);
        try {
            OnNotify.Invoke(notify.route, std::vector<uint8_t>(notify.payload.begin(), notify.payload.end()));
        } catch (const SessionFault& fault) {
            return Broken(fault.what());
        }
        Answered();
        return;
    }
    case TransportAction::Response: {
        const auto response = ResponsePackage::Parse(frame.Payload);
        auto it = pendings.find(response.reqId);
        if (it == pendings.end()) {
            // Unknown, or already answered: nothing to settle.
            engine::LogWarningF("[RESPONSE] dropped: request id {} is not waiting for an answer", response.reqId);
            Answered();
            return;
        }
        // Removed before the callback runs: a repeated answer finds nothing to settle.
        ResponseCallback callback = std::move(it->second.answered);
        pendings.erase(it);
        callback(response.errorCode, std::vector<uint8_t>(response.payload.begin(), response.payload.end()));
        Answered();
        return;
    }
    case TransportAction::Heartbeat: {
        const auto heartbeat = HeartbeatPackage::Parse(frame.Payload);
        lastReceiveHeartbeat = GetTimestamp();
        if (const auto offset = ClockOffset(heartbeat.Timestamp, lastReceiveHeartbeat)) {
            serverTimeDiff = std::chrono::milliseconds(*offset);
        } else if (!clockWarned) {
            clockWarned = true;
            engine::LogWarningF("[NETWORK] server time {} ms is too far from the local clock; ignored",
                                heartbeat.Timestamp);
        }
        Answered();
        return;
    }
    default:
        return Broken(fmt::format("unexpected frame action {} from the server", frame.Action));
    }
}

// Clears the retry count at the first handled frame after a handshake, not at the handshake
// itself: a server that accepts a session and then drops it at once must still use up the retries.
void Transport::Answered()
{
    if (!answered) {
        answered = true;
        retryCount = 0;
    }
}

void Transport::Unsubscribe()
{
    if (socket) {
        socket->OnClose.Remove(closeToken);
        socket->OnMessage.Remove(messageToken);
    }
}

void Transport::OnSocketClose(std::exception_ptr)
{
    auto self = shared_from_this();
    Unsubscribe();
    socket = nullptr;
    connected = false;
    if (forceClose) {
        return;
    }
    if (retryCount >= maxRetryCount) {
        Broken(fmt::format("the connection was lost {} times in a row", retryCount + 1));
        return;
    }
    // The wait grows by half a second a retry: 0.1 s, then 0.6 s, then 1.1 s.
    manager.Spawn(reconnect(static_cast<float>(retryCount) * 0.5f + 0.1f));
}

void Transport::Broken(const std::string& reason)
{
    // Disconnect below comes back through OnSocketClose, which calls Broken again at the retry
    // limit; the flag ends that inner call and leaves GiveUp to the outer one. TryConnect clears
    // it for the next attempt.
    if (broken) {
        return;
    }
    broken = true;
    engine::LogWarning("[NETWORK_CONNECTION_ERROR] session broken: " + reason +
                       (retryCount >= maxRetryCount ? "; giving up" : "; retrying"));
    if (socket) {
        auto closing = socket;
        closing->Disconnect();  // runs OnSocketClose at once
        socket = nullptr;
    }
    if (retryCount >= maxRetryCount) {
        GiveUp();
    }
}

void Transport::GiveUp()
{
    if (gaveUp) {
        return;
    }
    gaveUp = true;
    // A new transport opens a new session, so nothing pending here can be answered.
    auto pending = std::move(pendings);
    // Emptied before the callbacks run, so a callback that makes a new request cannot disturb the
    // loop.
    pendings.clear();
    for (auto& entry : pending) {
        if (auto& lost = entry.second.lost) {
            engine::Guarded([&] { lost(); });
        }
    }
    if (!OnError.Empty()) {
        OnError.Invoke();
    }
}

void Transport::OnPause()
{
    if (pause) {
        return;
    }
    pause = true;
    retryCount = 0;
    if (socket) {
        // Set first because Disconnect runs OnSocketClose at once, which would otherwise schedule
        // a reconnect. The local copy keeps the client alive while OnSocketClose clears socket.
        forceClose = true;
        auto closing = socket;
        closing->Disconnect();
    }
}

void Transport::OnResume()
{
    if (!pause) {
        return;
    }
    pause = false;
    // The session id and the cache outlast the pause, so an existing session is restored and its
    // unacknowledged payloads are replayed.
    manager.Spawn(Connect());
}

void Transport::Disconnect()
{
    if (socket) {
        forceClose = true;
        auto closing = socket;
        closing->Disconnect();
    }
}

}  // namespace Orvan
