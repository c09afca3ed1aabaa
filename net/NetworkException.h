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

    // A request that was pending on a transport when that transport gave up: it will
    // never be answered, since a new transport opens a new session.
    static constexpr int32_t NoTransportCode = -10000;

    int32_t Code;

private:
    std::string message_;
};

// Raised to the caller of a request or report when there is no transport at all.
class NoTransportError : public std::runtime_error {
public:
    NoTransportError() : std::runtime_error("no transport") {}
};

}  // namespace Orvan
