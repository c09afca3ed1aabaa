/*
 * Splits a WebSocket address into scheme, host, port and request target, and rebuilds the Host
 * header from those parts. Parse works left to right: the scheme fixes the default port, the first
 * slash or question mark ends the authority, and the authority is then cut into host and port. A
 * part that fails its check throws std::invalid_argument, so a caller gets either a complete
 * result or none.
 */
#include "engine/net/WebSocketUrl.h"

#include <stdexcept>

namespace engine {

namespace {

bool IsPortText(const std::string& port)
{
    // The length limit comes before std::stol, so the number always fits a long: "65535" passes,
    // "0" and "65536" fail the range test, and "123456" is refused here.
    if (port.empty() || port.size() > 5) {
        return false;
    }
    for (char c : port) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const long value = std::stol(port);
    return value > 0 && value <= 65535;
}

// The colon is allowed for IPv6 literals; Parse has already refused an unbracketed host that holds
// one.
bool IsHostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == ':';
}

}  // namespace

std::string WebSocketUrl::HostHeader() const
{
    // Only an IPv6 host holds a colon. Host "::1" with explicit port 8080 gives "[::1]:8080";
    // without an explicit port it gives "[::1]".
    const bool ipv6 = host.find(':') != std::string::npos;
    std::string text = ipv6 ? "[" + host + "]" : host;
    if (explicitPort) {
        text += ":" + port;
    }
    return text;
}

WebSocketUrl WebSocketUrl::Parse(const std::string& url)
{
    WebSocketUrl out;
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
        out.port = "80";
    } else if (url.rfind("wss://", 0) == 0) {
        rest = url.substr(6);
        out.secure = true;
        out.port = "443";
    } else {
        throw std::invalid_argument("WebSocket address must start with ws:// or wss://");
    }
    // The cast to unsigned char keeps bytes from 0x80 up from comparing as negative where char is
    // signed.
    for (char c : rest) {
        // Control characters and spaces would break the request line or a header.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            throw std::invalid_argument("WebSocket address holds a space or a control character");
        }
    }
    const size_t slash = rest.find_first_of("/?");
    std::string authority = rest.substr(0, slash);
    out.target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (!out.target.empty() && out.target[0] == '?') {
        // A request target must start with a slash: "host?a=1" gives the target "/?a=1".
        out.target = "/" + out.target;
    }
    if (authority.find('@') != std::string::npos) {
        throw std::invalid_argument("WebSocket address must not carry user information");
    }
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            throw std::invalid_argument("WebSocket address has an unclosed IPv6 literal");
        }
        host = authority.substr(1, close - 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') {
                throw std::invalid_argument("WebSocket address has text after its IPv6 literal");
            }
            out.port = after.substr(1);
            out.explicitPort = true;
        }
    } else {
        // The last colon splits host from port. A bare "::1" is cut into ":" and "1", and the
        // colon left in the host is what the check below refuses.
        const size_t colon = authority.rfind(':');
        if (colon != std::string::npos) {
            host = authority.substr(0, colon);
            out.port = authority.substr(colon + 1);
            out.explicitPort = true;
        } else {
            host = authority;
        }
        if (host.find(':') != std::string::npos) {
            throw std::invalid_argument("WebSocket address has an IPv6 host without brackets");
        }
    }
    if (host.empty()) {
        throw std::invalid_argument("WebSocket address has no host");
    }
    for (char c : host) {
        if (!IsHostChar(c)) {
            throw std::invalid_argument("WebSocket address has a bad character in its host");
        }
    }
    // This also catches an address that ends in a bare colon, whose port text is empty.
    if (!IsPortText(out.port)) {
        throw std::invalid_argument("WebSocket address has a bad port");
    }
    out.host = host;
    return out;
}

}  // namespace engine
