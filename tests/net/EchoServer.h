#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestTls.h"

// A plain Beast WebSocket server on a loopback port, for the platform socket's tests.
// It echoes binary messages; the text message "close" makes it close with 1000, and
// "pair" makes it send two binary messages back to back. It serves one connection at
// a time on its own thread.
class EchoServer {
public:
    explicit EchoServer(const TestTls* tls = nullptr);
    ~EchoServer();

    uint16_t Port() const { return port_; }
    std::string Url(const std::string& host = "127.0.0.1") const;

    std::string LastCookie() const;
    std::optional<int> LastCloseCode() const;
    int Accepted() const { return accepted_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
    bool secure_ = false;
    std::atomic<int> accepted_{0};
};
