#include "tools/emulator/RouteTable.h"

#include <exception>

#include "tools/emulator/SessionHub.h"

namespace emulator {

RouteReply RouteReply::Ok(std::vector<uint8_t> body) { return RouteReply{0, std::move(body)}; }

RouteReply RouteReply::Error(int32_t code, const std::string& text)
{
    return RouteReply{code, std::vector<uint8_t>(text.begin(), text.end())};
}

RequestContext::RequestContext(SessionHub& hub, ServerSession& session, std::string route,
                               std::span<const uint8_t> body)
    : hub_(hub), session_(session), route_(std::move(route)), body_(body)
{
}

std::string RequestContext::Operation() const
{
    const size_t dot = route_.rfind('.');
    return dot == std::string::npos ? route_ : route_.substr(dot + 1);
}

std::string RequestContext::Address() const
{
    const size_t dot = route_.rfind('.');
    return dot == std::string::npos ? std::string() : route_.substr(0, dot);
}

const std::string& RequestContext::SessionId() const { return session_.id; }

void RequestContext::Notify(const std::string& route, std::span<const uint8_t> payload)
{
    hub_.Notify(session_, route, payload);
}

void RouteTable::SetRoute(const std::string& route, RouteHandler handler) { routes_[route] = std::move(handler); }

void RouteTable::SetOperation(const std::string& operation, RouteHandler handler)
{
    operations_[operation] = std::move(handler);
}

RouteHandler RouteTable::Operation(const std::string& operation) const
{
    const auto it = operations_.find(operation);
    return it == operations_.end() ? RouteHandler() : it->second;
}

void RouteTable::SetDefault(RouteHandler handler) { default_ = std::move(handler); }

void RouteTable::SetReport(const std::string& routeOrOperation, ReportHandler handler)
{
    reports_[routeOrOperation] = std::move(handler);
}

void RouteTable::Clear()
{
    routes_.clear();
    operations_.clear();
    default_ = nullptr;
    reports_.clear();
}

RouteReply RouteTable::Dispatch(RequestContext& context) const
{
    const RouteHandler* handler = nullptr;
    if (auto it = routes_.find(context.Route()); it != routes_.end()) {
        handler = &it->second;
    } else if (auto op = operations_.find(context.Operation()); op != operations_.end()) {
        handler = &op->second;
    } else if (default_) {
        handler = &default_;
    }
    if (!handler) {
        return RouteReply::Error(UnknownMethodCode, "UNKNOWN_METHOD");
    }
    try {
        return (*handler)(context);
    } catch (const std::exception& ex) {
        return RouteReply::Error(InternalErrorCode, ex.what());
    } catch (...) {
        return RouteReply::Error(InternalErrorCode, "INTERNAL_ERROR");
    }
}

void RouteTable::DispatchReport(RequestContext& context) const
{
    auto it = reports_.find(context.Route());
    if (it == reports_.end()) {
        it = reports_.find(context.Operation());
    }
    if (it == reports_.end()) {
        return;
    }
    try {
        it->second(context);
    } catch (...) {
        // A report has no answer to carry the failure; the session goes on.
    }
}

}  // namespace emulator
