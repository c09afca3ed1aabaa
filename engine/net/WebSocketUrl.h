#pragma once

#include <string>

namespace engine {

// A ws:// or wss:// address split into what the connection needs.
struct WebSocketUrl {
    bool secure = false;
    std::string host;    // without brackets for an IPv6 literal
    std::string port;    // "80" / "443" when the address names none
    std::string target;  // path and query, "/" when empty
    bool explicitPort = false;

    // The value of the Host header: the host, with the port when one was given.
    std::string HostHeader() const;

    // Throws std::invalid_argument for another scheme, an empty host, a bad port or
    // characters that do not belong in a request line.
    static WebSocketUrl Parse(const std::string& url);
};

}  // namespace engine
