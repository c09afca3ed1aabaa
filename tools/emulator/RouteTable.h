#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace emulator {

class SessionHub;
struct ServerSession;

// What a route handler answers: code 0 with a body in the field codec, or a non-zero
// error code with the error text as the body.
struct RouteReply {
    int32_t code = 0;
    std::vector<uint8_t> body;

    static RouteReply Ok(std::vector<uint8_t> body = {});
    static RouteReply Error(int32_t code, const std::string& text);
};

// The server's error codes the session layer itself answers with.
inline constexpr int32_t InternalErrorCode = -1;   // a handler threw
inline constexpr int32_t UnknownMethodCode = -3;   // no handler for the route

// One request or report as a handler sees it. Notify() sends a notification to the
// same session ahead of the response, as the server sends the state changes that a
// request causes before its answer.
class RequestContext {
public:
    RequestContext(SessionHub& hub, ServerSession& session, std::string route, std::span<const uint8_t> body);

    const std::string& Route() const { return route_; }
    // The operation name: the text after the route's last dot.
    std::string Operation() const;
    // The entity address: the text before the route's last dot.
    std::string Address() const;
    std::span<const uint8_t> Body() const { return body_; }
    const std::string& SessionId() const;

    void Notify(const std::string& route, std::span<const uint8_t> payload);

private:
    SessionHub& hub_;
    ServerSession& session_;
    std::string route_;
    std::span<const uint8_t> body_;
};

using RouteHandler = std::function<RouteReply(RequestContext&)>;
using ReportHandler = std::function<void(RequestContext&)>;

// Handlers by route. A request is answered by the handler of its exact route, else by
// the handler of its operation name (so one handler serves an operation on every
// entity), else by the default handler, else with UNKNOWN_METHOD.
class RouteTable {
public:
    void SetRoute(const std::string& route, RouteHandler handler);
    void SetOperation(const std::string& operation, RouteHandler handler);
    // The handler set for an operation name; empty when there is none.
    RouteHandler Operation(const std::string& operation) const;
    void SetDefault(RouteHandler handler);
    void SetReport(const std::string& routeOrOperation, ReportHandler handler);
    void Clear();

    // Runs the handler; a handler that throws answers INTERNAL_ERROR with its message.
    RouteReply Dispatch(RequestContext& context) const;
    void DispatchReport(RequestContext& context) const;

private:
    std::map<std::string, RouteHandler> routes_;
    std::map<std::string, RouteHandler> operations_;
    RouteHandler default_;
    std::map<std::string, ReportHandler> reports_;
};

}  // namespace emulator
