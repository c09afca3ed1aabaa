#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Task.h"
#include "net/OrvanEvent.h"
#include "net/TransportPackage.h"

namespace Orvan {

class ITransportHost;
class WebSocketClient;

// One logical session with the game server over a sequence of WebSocket connections:
// frames with sequence and acknowledgement numbers, a cache of every unacknowledged
// payload, a handshake that opens the session or restores it after a drop (resending
// the cache), heartbeats that also give the server-time offset, two retries after a
// lost connection (0.1 s, then 0.6 s), then OnError. Held by shared_ptr: its tasks keep
// it alive while they run.
//
//   auto transport = std::make_shared<Transport>(host, url);
//   transport->OnNotify.Add([](const std::string& route, const std::vector<uint8_t>& payload) { ... });
//   co_await transport->Connect();
//   transport->Request(route, body, [](int32_t code, const std::vector<uint8_t>& data) { ... });
class Transport : public std::enable_shared_from_this<Transport> {
public:
    using ResponseCallback = std::function<void(int32_t code, const std::vector<uint8_t>& body)>;
    // Run instead of the response callback when the transport gives up with the request
    // still unanswered.
    using LostCallback = std::function<void()>;

    static constexpr uint64_t HeartbeatIntervalMs = 5001;
    static constexpr uint64_t HeartbeatTimeoutMs = 10001;
    // A connection whose session handshake is not answered in this time is given up and
    // retried, like one that stopped sending heartbeats.
    static constexpr double HandshakeTimeoutSeconds = 10.001;
    // A server clock further than this from ours (about a hundred years) is nonsense,
    // not an offset worth applying; its heartbeat still counts as a heartbeat.
    static constexpr int64_t MaxServerClockOffsetMs = 100LL * 31557600000LL;  // Julian years

    Transport(ITransportHost& manager, std::string url);
    ~Transport();

    engine::Event<> OnConnect;
    engine::Event<> OnError;
    // A handler's exception reaches the socket's receive task (see WebSocketClient).
    OrvanEvent<const std::string&, const std::vector<uint8_t>&> OnNotify;

    engine::Task Connect();
    engine::Task TryConnect();
    engine::Task reconnect(float delay);
    engine::Task HeartbeatWorker();
    engine::Task HandshakeWatchdog(std::weak_ptr<WebSocketClient> attempt);

    // Throws std::length_error for a route longer than 255 bytes, before anything is sent.
    // The callback gets the server's answer (its code and body); onLost runs, once, when
    // there will be none because the transport gave up.
    void Request(const std::string& router, const std::vector<uint8_t>& payload, ResponseCallback callback,
                 LostCallback onLost = {});
    void Report(const std::string& router, const std::vector<uint8_t>& payload);

    void OnPause();
    void OnResume();
    void Disconnect();

    int64_t ServerTimeMS() const;
    std::chrono::system_clock::time_point ServerTime() const;
    static uint64_t GetTimestamp();

    // What tests and the network manager look at.
    bool Connected() const { return connected; }
    bool GaveUp() const { return gaveUp; }
    const std::optional<SessionId>& CurrentSessionId() const { return sessionId; }
    uint32_t LastClientSeq() const { return lastClientSeq; }
    uint32_t LastServerSeq() const { return lastServerSeq; }
    size_t CachedCount() const { return payloadCache.size(); }
    size_t PendingCount() const { return pendings.size(); }
    int RetryCount() const { return retryCount; }
    int64_t ServerTimeDiffMs() const { return serverTimeDiff.count(); }

    // Server time minus local time, or nothing when the server's timestamp is too far
    // from ours to be a clock (computed without overflow for any two timestamps).
    static std::optional<int64_t> ClockOffset(uint64_t serverMs, uint64_t localMs);

private:
    struct cachedPayload {
        TransportAction action;
        std::shared_ptr<const std::vector<uint8_t>> data;
    };

    void SendPayload(TransportAction action, std::vector<uint8_t> payload);
    void TrySendRaw(TransportAction action, uint32_t ack, uint32_t seq, ByteView payload);
    void TrimCache(uint32_t ack);
    void OnSocketMessage(const std::vector<uint8_t>& data);
    void OnSocketClose(std::exception_ptr ex);
    void Broken(const std::string& reason);
    void Answered();
    void GiveUp();
    void Unsubscribe();

    ITransportHost& manager;
    std::string url;
    uint32_t nextReqId = 0;
    struct Pending {
        ResponseCallback answered;
        LostCallback lost;
    };
    std::map<uint32_t, Pending> pendings;
    std::shared_ptr<WebSocketClient> socket;
    uint64_t messageToken = 0;
    engine::EventToken closeToken;
    bool forceClose = false;
    bool connected = false;
    std::optional<SessionId> sessionId;
    uint32_t lastClientSeq = 0;
    uint32_t lastServerSeq = 0;
    std::deque<cachedPayload> payloadCache;
    int retryCount = 0;
    int maxRetryCount = 2;
    bool pause = false;
    bool broken = false;
    bool gaveUp = false;
    // Something on the current connection was handled since its handshake. Only then does
    // the connection count as working and the retry count start again: a server that
    // breaks every session at once (a bad frame, an acknowledgement of payloads never
    // sent) ends in OnError instead of in endless restores.
    bool answered = false;
    bool clockWarned = false;
    uint64_t lastReceiveHeartbeat = 0;
    uint64_t lastSendHeartbeat = 0;
    std::chrono::milliseconds serverTimeDiff{0};
};

}  // namespace Orvan
