#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Orvan {

// The error of a request the server refused: its non-zero error code and its text.
class NetworkException : public std::runtime_error {
public:
    NetworkException(int32_t code, const std::string& message);

    const std::string& Message() const { return message_; }

    int32_t Code;

private:
    std::string message_;
};

// The transport's own rejection, never the server's: raised to the caller of a request or
// report when there is no transport at all, and the rejection of a request that was
// pending on a transport when that transport gave up (it will never be answered, since a
// new transport opens a new session). Whatever code a server sends is a NetworkException.
class NoTransportError : public std::runtime_error {
public:
    explicit NoTransportError(const std::string& what = "no transport") : std::runtime_error(what) {}
};

// A server message the session cannot go on from: thrown by a handler of the transport's
// notifications, it breaks the connection at once, and the transport's retries follow.
class SessionFault : public std::runtime_error {
public:
    explicit SessionFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Orvan
