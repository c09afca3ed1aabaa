#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A game server that misbehaves on purpose, for the client's robustness tests. It listens
// on a loopback port and speaks the real WebSocket framing byte by byte (written here by
// hand, so it can also send what no WebSocket library would: truncated or over-long
// frames, a trickle). Each connection either runs the current script or, once the test
// lets it behave, is piped byte for byte to a real server (the emulator). Every
// connection has its own thread; the destructor ends them all.
class HostileServer;

class HostileLink {
public:
    // Reads the upgrade request and answers "101 Switching Protocols"; false when the
    // client went away first.
    bool Upgrade();
    // The next whole message from the client, unmasked; nothing once it closed.
    std::optional<std::vector<uint8_t>> ReadMessage();
    // One binary message.
    bool Send(const std::vector<uint8_t>& message);
    // Bytes as they are, in one write; false when the client stopped taking them.
    bool SendRaw(const std::vector<uint8_t>& bytes);
    // One byte per HostileServer::Tick; false when the client went away first.
    bool Trickle(const std::vector<uint8_t>& bytes);
    // Reads and drops whatever comes until the client goes away or the server stops.
    void Hold();

    std::string cookie;  // the Cookie header of the upgrade request

private:
    friend class HostileServer;
    HostileLink(HostileServer& server, int fd) : server_(server), fd_(fd) {}
    bool ReadExact(uint8_t* out, size_t n);

    HostileServer& server_;
    int fd_;
};

class HostileServer {
public:
    using Script = std::function<void(HostileLink&)>;

    // Behaving connections are piped to 127.0.0.1:upstreamPort.
    explicit HostileServer(uint16_t upstreamPort);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string Url() const;
    // New connections run the script (the connections already open keep what they do).
    void Misbehave(Script script);
    // New connections are piped to the real server.
    void Behave();
    // Ends every open connection.
    void DropAll();
    // Lets a trickle send this many more bytes.
    void Tick(int bytes = 1);

    int Connections() const { return connections_; }
    // Messages the scripts have read from the client so far.
    int MessagesRead() const { return messagesRead_; }
    // Bytes a script sent that the client took before it went away.
    uint64_t BytesTaken() const { return bytesTaken_; }

    // A server-to-client WebSocket frame (unmasked): the header with a declared length,
    // and a whole frame.
    static std::vector<uint8_t> FrameHeader(uint8_t opcode, uint64_t declaredLength, bool fin = true);
    static std::vector<uint8_t> Frame(uint8_t opcode, const std::vector<uint8_t>& payload, bool fin = true);

private:
    friend class HostileLink;
    void AcceptLoop();
    void Serve(int fd);
    void Pipe(int fd);
    bool Stopping() const { return stopping_; }
    void Track(int fd);
    void Untrack(int fd);

    uint16_t upstreamPort_;
    uint16_t port_ = 0;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> messagesRead_{0};
    std::atomic<uint64_t> bytesTaken_{0};
    mutable std::mutex mu_;
    std::condition_variable ticked_;
    int ticks_ = 0;
    Script script_;  // empty: behave
    std::set<int> open_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};
