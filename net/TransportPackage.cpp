/*
 * Turns session frames and their payloads into bytes and back, in two stages.
 * TransportPackage::Parse strips the header and leaves a Payload view for the parser that matches
 * the action; in the other direction an Encode result is the payload that Build puts behind a
 * header. Each Parse calls Need before it touches a byte, because the read helpers check nothing
 * themselves. Routes and session ids are copied out, while bodies stay views into the caller's
 * buffer, which must outlive the record. Nothing is kept between calls.
 */
#include "net/TransportPackage.h"

#include <algorithm>

namespace Orvan {

namespace {

// Needs at + 4 bytes already checked by the caller. Each byte is widened to unsigned before its
// shift, since a plain byte would promote to int and one of 0x80 or more would reach the sign bit
// at << 24. Bytes 2C 01 00 00 give 44 + 256 = 300.
uint32_t ReadU32(ByteView data, size_t at)
{
    return static_cast<uint32_t>(data[at]) | (static_cast<uint32_t>(data[at + 1]) << 8) |
           (static_cast<uint32_t>(data[at + 2]) << 16) | (static_cast<uint32_t>(data[at + 3]) << 24);
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Checks a minimum only, so longer input passes: a handshake with extra bytes after the id is
// accepted and the rest ignored.
void Need(ByteView data, size_t bytes, const char* what)
{
    if (data.size() < bytes) {
        throw TransportFormatError(std::string(what) + " is too short");
    }
}

void Append(std::vector<uint8_t>& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Must run before the length is narrowed to one byte: 256 would be written as 0 and the reader
// would take the route for body. The limit counts bytes, not characters.
void CheckRoute(const std::string& route)
{
    if (route.size() > MaxRouteLength) {
        throw std::length_error("route longer than 255 bytes: " + route.substr(0, 64) + "...");
    }
}

std::string RouteText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

TransportPackage TransportPackage::Parse(ByteView frame)
{
    Need(frame, TransportHeaderLength, "frame");
    TransportPackage out;
    out.Action = frame[0];
    out.Ack = ReadU32(frame, 1);
    out.Seq = ReadU32(frame, 5);
    out.Payload = frame.subspan(TransportHeaderLength);
    return out;
}

std::vector<uint8_t> TransportPackage::Build(TransportAction action, uint32_t ack, uint32_t seq, ByteView payload)
{
    std::vector<uint8_t> out;
    out.reserve(TransportHeaderLength + payload.size());
    out.push_back(static_cast<uint8_t>(action));
    PutU32(out, ack);
    PutU32(out, seq);
    Append(out, payload);
    return out;
}

HandshakePackage HandshakePackage::Parse(ByteView payload)
{
    Need(payload, 1 + SessionIdLength, "handshake");
    HandshakePackage out;
    // The byte is not checked against the enumerators, so Action can hold a value that none of
    // them names.
    out.Action = static_cast<HandshakeAction>(payload[0]);
    std::copy_n(payload.begin() + 1, SessionIdLength, out.Id.begin());
    return out;
}

std::vector<uint8_t> HandshakePackage::Encode(HandshakeAction action, const SessionId& id)
{
    std::vector<uint8_t> out;
    out.reserve(1 + SessionIdLength);
    out.push_back(static_cast<uint8_t>(action));
    Append(out, id);
    return out;
}

HeartbeatPackage HeartbeatPackage::Parse(ByteView payload)
{
    Need(payload, 8, "heartbeat");
    HeartbeatPackage out;
    // The low half comes first. The high half is widened before the shift because shifting a
    // 32-bit value by 32 is undefined.
    out.Timestamp = static_cast<uint64_t>(ReadU32(payload, 0)) | (static_cast<uint64_t>(ReadU32(payload, 4)) << 32);
    return out;
}

std::vector<uint8_t> HeartbeatPackage::Encode(uint64_t timestamp)
{
    std::vector<uint8_t> out;
    out.reserve(8);
    PutU32(out, static_cast<uint32_t>(timestamp));
    PutU32(out, static_cast<uint32_t>(timestamp >> 32));
    return out;
}

RequestPackage RequestPackage::Parse(ByteView payload)
{
    Need(payload, 5, "request");
    RequestPackage out;
    out.ReqId = ReadU32(payload, 0);
    const size_t routeLength = payload[4];
    // The second check is possible only once the length byte is known to exist. A 3-byte route
    // needs 8 bytes in all; with exactly 8 the body is an empty view.
    Need(payload, 5 + routeLength, "request route");
    out.Route = RouteText(payload.subspan(5, routeLength));
    out.Body = payload.subspan(5 + routeLength);
    return out;
}

std::vector<uint8_t> RequestPackage::Encode(uint32_t reqId, const std::string& route, ByteView body)
{
    CheckRoute(route);
    std::vector<uint8_t> out;
    out.reserve(5 + route.size() + body.size());
    PutU32(out, reqId);
    out.push_back(static_cast<uint8_t>(route.size()));
    out.insert(out.end(), route.begin(), route.end());
    Append(out, body);
    return out;
}

ReportPackage ReportPackage::Parse(ByteView payload)
{
    Need(payload, 1, "report");
    ReportPackage out;
    const size_t routeLength = payload[0];
    Need(payload, 1 + routeLength, "report route");
    out.Route = RouteText(payload.subspan(1, routeLength));
    out.Body = payload.subspan(1 + routeLength);
    return out;
}

std::vector<uint8_t> ReportPackage::Encode(const std::string& route, ByteView body)
{
    CheckRoute(route);
    std::vector<uint8_t> out;
    out.reserve(1 + route.size() + body.size());
    out.push_back(static_cast<uint8_t>(route.size()));
    out.insert(out.end(), route.begin(), route.end());
    Append(out, body);
    return out;
}

ResponsePackage ResponsePackage::Parse(ByteView payload)
{
    Need(payload, 8, "response");
    ResponsePackage out;
    out.reqId = ReadU32(payload, 0);
    // The code travels as its two's complement bits, so FF FF FF FF reads back as -1.
    out.errorCode = static_cast<int32_t>(ReadU32(payload, 4));
    out.payload = payload.subspan(8);
    return out;
}

std::vector<uint8_t> ResponsePackage::Encode(uint32_t reqId, int32_t errorCode, ByteView body)
{
    std::vector<uint8_t> out;
    out.reserve(8 + body.size());
    PutU32(out, reqId);
    PutU32(out, static_cast<uint32_t>(errorCode));
    Append(out, body);
    return out;
}

NotifyPackage NotifyPackage::Parse(ByteView payload)
{
    Need(payload, 4, "notification");
    NotifyPackage out;
    const uint64_t routeLength = ReadU32(payload, 0);
    // The length is compared with what remains instead of being added to 4, and is narrowed to
    // size_t only afterwards. Need has ruled out a size below 4, so the subtraction cannot wrap; a
    // 10-byte payload allows a route of up to 6 bytes.
    if (routeLength > payload.size() - 4) {
        throw TransportFormatError("notification route runs past the frame");
    }
    out.route = RouteText(payload.subspan(4, static_cast<size_t>(routeLength)));
    out.payload = payload.subspan(4 + static_cast<size_t>(routeLength));
    return out;
}

// The route length takes four bytes here, so the 255-byte limit of requests and reports does not
// apply.
std::vector<uint8_t> NotifyPackage::Encode(const std::string& route, ByteView body)
{
    std::vector<uint8_t> out;
    out.reserve(4 + route.size() + body.size());
    PutU32(out, static_cast<uint32_t>(route.size()));
    out.insert(out.end(), route.begin(), route.end());
    Append(out, body);
    return out;
}

}  // namespace Orvan
