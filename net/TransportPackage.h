#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvan {

// One session frame, both directions: a 1-byte action, the sender's 4-byte
// acknowledgement and 4-byte sequence number (little-endian), then the payload.
// The records here read and write the frame and the payload of each action; the
// client side and the server emulator share them. Readers take views into the
// message they were given and throw TransportFormatError on anything that does not
// fit, never reading outside it.
enum class TransportAction : uint8_t { Heartbeat = 0, Handshake = 1, Request = 2, Response = 3, Notify = 4, Report = 5 };

enum class HandshakeAction : uint8_t { NewSession = 0, RestoreSession = 1, Success = 8, Faild = 9 };

inline constexpr size_t TransportHeaderLength = 9;
inline constexpr size_t SessionIdLength = 36;
inline constexpr size_t MaxRouteLength = 255;

using SessionId = std::array<uint8_t, SessionIdLength>;
using ByteView = std::span<const uint8_t>;

class TransportFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TransportPackage {
    uint8_t Action = 0;  // a TransportAction, kept raw so that unknown actions can be told apart
    uint32_t Ack = 0;
    uint32_t Seq = 0;
    ByteView Payload;

    static TransportPackage Parse(ByteView frame);
    // The frame in one buffer sized to header plus payload.
    static std::vector<uint8_t> Build(TransportAction action, uint32_t ack, uint32_t seq, ByteView payload);
};

struct HandshakePackage {
    HandshakeAction Action = HandshakeAction::NewSession;
    SessionId Id{};

    static HandshakePackage Parse(ByteView payload);
    static std::vector<uint8_t> Encode(HandshakeAction action, const SessionId& id);
};

struct HeartbeatPackage {
    uint64_t Timestamp = 0;  // milliseconds since 1970-01-01 UTC

    static HeartbeatPackage Parse(ByteView payload);
    static std::vector<uint8_t> Encode(uint64_t timestamp);
};

struct RequestPackage {
    uint32_t ReqId = 0;
    std::string Route;
    ByteView Body;

    static RequestPackage Parse(ByteView payload);
    // Throws std::length_error for a route longer than 255 bytes: its length has one byte.
    static std::vector<uint8_t> Encode(uint32_t reqId, const std::string& route, ByteView body);
};

struct ReportPackage {
    std::string Route;
    ByteView Body;

    static ReportPackage Parse(ByteView payload);
    static std::vector<uint8_t> Encode(const std::string& route, ByteView body);
};

struct ResponsePackage {
    uint32_t reqId = 0;
    int32_t errorCode = 0;
    ByteView payload;

    static ResponsePackage Parse(ByteView payload);
    static std::vector<uint8_t> Encode(uint32_t reqId, int32_t errorCode, ByteView body);
};

struct NotifyPackage {
    std::string route;
    ByteView payload;

    static NotifyPackage Parse(ByteView payload);
    static std::vector<uint8_t> Encode(const std::string& route, ByteView body);
};

}  // namespace Orvan
