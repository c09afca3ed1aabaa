#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "net/TransportPackage.h"
#include "tools/emulator/RouteTable.h"

namespace emulator {

// One WebSocket connection as the session layer sees it. Send and Drop only queue:
// the connection writes in order and, for a drop, closes after what was queued before.
class ILink {
public:
    virtual ~ILink() = default;
    virtual void Send(std::vector<uint8_t> frame) = 0;
    virtual void Drop() = 0;

    std::string sessionKey;   // the session this connection serves, empty before its handshake
    int framesReceived = 0;
};

// The server side of one session: its numbering, what the client has not yet
// acknowledged, and the connection that currently carries it.
struct ServerSession {
    struct Cached {
        uint32_t seq;
        Orvan::TransportAction action;
        std::vector<uint8_t> payload;
    };

    std::string id;                // 36 characters
    uint32_t lastServerSeq = 0;    // the last numbered frame sent
    uint32_t lastClientSeq = 0;    // the last client payload processed
    std::deque<Cached> unacked;    // numbered frames the client has not acknowledged
    std::weak_ptr<ILink> link;
};

struct EmulatorStats {
    int connections = 0;
    int refusedConnections = 0;
    int cookieRejected = 0;
    int metricsRequests = 0;
    int newSessions = 0;
    int restoredSessions = 0;
    int refusedHandshakes = 0;
    int requests = 0;
    int reports = 0;
    int duplicatesDropped = 0;
    int heartbeats = 0;
    int protocolFaults = 0;
    int drops = 0;
};

// Switches that make the server misbehave on purpose. A count of -1 means every time.
struct EmulatorFaults {
    int closeAfterReceived = -1;   // drop the connection on the n-th frame received from now (it is processed)
    int closeAfterSent = -1;       // drop the connection after the n-th frame sent from now
    bool refuseHandshakes = false;
    bool withholdHeartbeats = false;
    bool refuseConnections = false;
    std::map<std::string, int> withhold;    // route -> responses to leave unsent
    std::map<std::string, int> duplicate;   // route -> responses to send twice
    std::map<std::string, int> malformed;   // route -> responses whose body does not decode
};

// The session protocol of the server: handshakes (new and restored sessions),
// numbering, acknowledgements, resending after a restore, dropping payloads already
// processed, heartbeats, and dispatch of requests and reports to the route table.
// Not thread-safe: the emulator calls it under its own lock.
class SessionHub {
public:
    SessionHub(RouteTable& routes, EmulatorFaults& faults, EmulatorStats& stats, std::function<uint64_t()> clock,
               uint64_t seed);

    void OnOpen(const std::shared_ptr<ILink>& link);
    void OnFrame(const std::shared_ptr<ILink>& link, std::span<const uint8_t> frame);
    void OnClose(const std::shared_ptr<ILink>& link);

    // A numbered notification to one session (sent now, or after its restore).
    void Notify(ServerSession& session, const std::string& route, std::span<const uint8_t> payload);
    // The same to every session.
    void NotifyAll(const std::string& route, std::span<const uint8_t> payload);
    // Raw bytes to every live connection (malformed frames, unexpected actions).
    void SendRaw(const std::vector<uint8_t>& bytes);
    void DropAll();

    ServerSession* FindSession(const std::string& id);
    size_t SessionCount() const { return sessions_.size(); }

private:
    void HandleHandshake(const std::shared_ptr<ILink>& link, const Orvan::TransportPackage& frame);
    void HandlePayload(const std::shared_ptr<ILink>& link, ServerSession& session, const Orvan::TransportPackage& frame);
    void HandleRequest(ServerSession& session, std::span<const uint8_t> payload);
    void HandleReport(ServerSession& session, std::span<const uint8_t> payload);
    void SendNumbered(ServerSession& session, Orvan::TransportAction action, std::vector<uint8_t> payload);
    void SendTo(const std::shared_ptr<ILink>& link, std::vector<uint8_t> frame);
    void Fault(const std::shared_ptr<ILink>& link);
    bool TakeCount(std::map<std::string, int>& counts, const std::string& route);
    std::string NewSessionId();

    RouteTable& routes_;
    EmulatorFaults& faults_;
    EmulatorStats& stats_;
    std::function<uint64_t()> clock_;
    std::mt19937_64 random_;
    std::map<std::string, ServerSession> sessions_;
    std::vector<std::weak_ptr<ILink>> links_;
    ILink* muted_ = nullptr;  // a connection being dropped: it gets nothing more
};

}  // namespace emulator
