#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/emulator/RouteTable.h"
#include "tools/emulator/SessionHub.h"

namespace emulator {

// The TLS identity of the emulator: a PEM certificate chain and its PEM private key.
struct TlsIdentity {
    std::string certificateChainPem;
    std::string privateKeyPem;
};

struct EmulatorOptions {
    std::string bindAddress = "127.0.0.1";
    uint16_t port = 0;                 // 0: an ephemeral port, read back with Port()
    std::optional<TlsIdentity> tls;    // set: https and wss on the same port
    bool requireCookie = true;         // "/ws" only for a cookie that "/server/metrics" handed out
    std::function<uint64_t()> clock;   // server time in ms since the epoch; the system clock by default
    uint64_t seed = 1;                 // session ids and random drops
    // Called on the emulator's thread as each WebSocket message starts to go out, with its
    // payload size: lets a benchmark time the way from the server's write to the client.
    std::function<void(size_t payloadBytes)> onMessageWrite;
    // How long the emulator's thread keeps looking for work after its last handler before it
    // sleeps in the kernel. A client that answers within this time finds the thread awake
    // instead of waiting for it to be woken. Zero: it sleeps at once.
    std::chrono::microseconds pollBeforeSleep{0};
};

// The local game server: "GET /server/metrics" hands out a session cookie with
// "Set-Cookie", "/ws" takes the WebSocket session protocol for a client that sends that
// cookie back. It runs on its own thread; every call here is safe from any thread, and
// route handlers run on the emulator's thread under its lock (they may call back in).
//
//   emulator::GameServerEmulator server;
//   server.Routes([](emulator::RouteTable& r) { r.SetOperation("Login", handler); });
//   server.Start();
//   ... client connects to server.WebSocketUrl() with the cookie from server.MetricsUrl()
class GameServerEmulator {
public:
    explicit GameServerEmulator(EmulatorOptions options = {});
    ~GameServerEmulator();
    GameServerEmulator(const GameServerEmulator&) = delete;
    GameServerEmulator& operator=(const GameServerEmulator&) = delete;

    void Start();   // binds and listens; throws when the address cannot be bound
    void Stop();    // closes every connection and the listener; Start may follow
    uint16_t Port() const;
    std::string HttpBaseUrl() const;    // "http://127.0.0.1:port" (https with TLS)
    std::string MetricsUrl() const;     // HttpBaseUrl() + "/server/metrics"
    std::string WebSocketUrl() const;   // "ws://127.0.0.1:port/ws" (wss with TLS)
    // A cookie as the metrics endpoint would hand it out, for clients that skip the request.
    std::string IssueCookie();

    // The route table, changed under the emulator's lock.
    void Routes(const std::function<void(RouteTable&)>& change);
    void AnswerRoute(const std::string& route, std::vector<uint8_t> body);
    void FailRoute(const std::string& route, int32_t code, const std::string& text);
    // Plain GET paths beside "/server/metrics": the handler gets the request target (path
    // and query) and answers a body, or nothing for "not found". Runs under the lock.
    void ServeHttpGet(std::function<std::optional<std::string>(const std::string& target)> handler);

    // A notification to every session, now or (for a session without a connection) after its restore.
    void PushNotify(const std::string& route, std::span<const uint8_t> payload);
    // Raw bytes to every open connection, for frames the client must reject.
    void SendRaw(const std::vector<uint8_t>& bytes);

    // Fault switches.
    void Faults(const std::function<void(EmulatorFaults&)>& change);
    void CloseNow();
    // Drops every connection at random intervals in [minMs, maxMs] until called with 0, 0.
    void DropRandomly(int minMs, int maxMs);

    EmulatorStats Stats() const;
    size_t SessionCount() const;

    struct Core;  // the state and the network side, shared with the connections

private:
    std::shared_ptr<Core> core_;
};

}  // namespace emulator
