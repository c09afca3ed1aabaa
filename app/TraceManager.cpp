/*
 * Sorts event properties by type and sends them as trace reports, holding back those that cannot
 * go out yet. Reports come from game code through ReportLog and ReportUserSet, or from the host's
 * TraceLog call, which is moved to the main thread and ends in ReportLog. Each new report first
 * flushes both queues through RefreshCache; if there is no player or a send throws, it joins the
 * back of its own queue. Nothing here retries on a timer.
 */
#include "app/TraceManager.h"

#include <limits>
#include <stdexcept>

#include "app/AsyncScheduler.h"
#include "app/BrasselSDK.h"
#include "app/GameApplication.h"
#include "app/PlayerTraceReportSender.h"

namespace {

constexpr const char* kHostTraceLog = "TraceLog";

}  // namespace

TraceManager::TraceManager(GameApplication* game, std::unique_ptr<ITraceReportSender> sender)
    : game(game), sender_(sender ? std::move(sender) : std::make_unique<PlayerTraceReportSender>(game))
{
    // The handler holds this object, so the destructor unregisters it. The queued work takes its
    // own copy of data, since it runs after the handler has returned.
    BrasselSDK::Api::RegisterNativeCallHandler(kHostTraceLog, [this](const nlohmann::json& data) {
        // The host's thread: the work is for the main thread.
        this->game->asyncScheduler->QueueOnMainThread([this, data] { OnHostTraceLog(data); });
    });
}

TraceManager::~TraceManager() { BrasselSDK::Api::UnregisterNativeCallHandler(kHostTraceLog); }

void TraceManager::SetSender(std::unique_ptr<ITraceReportSender> sender) { sender_ = std::move(sender); }

TraceProps TraceManager::SortProperties(const Properties& keyValues)
{
    TraceProps props;
    for (const auto& [name, value] : keyValues) {
        // any_cast matches the exact stored type and converts nothing, so each accepted type needs
        // its own branch. A null character pointer is skipped.
        if (const auto* s = std::any_cast<std::string>(&value)) {
            props.StringProps[name] = *s;
        } else if (const auto* c = std::any_cast<const char*>(&value)) {
            if (*c) {
                props.StringProps[name] = *c;
            }
        } else if (const auto* i = std::any_cast<int32_t>(&value)) {
            props.IntProps[name] = *i;
        } else if (const auto* f = std::any_cast<float>(&value)) {
            props.FloatProps[name] = *f;
        }
        // Anything else (bools, enumerations, 64-bit integers, doubles, nothing) is dropped.
    }
    return props;
}

TraceManager::Properties TraceManager::PropertiesFromJson(const nlohmann::json& properties)
{
    if (!properties.is_object()) {
        throw std::invalid_argument("the TraceLog call's properties are not an object");
    }
    Properties map;
    for (const auto& [name, value] : properties.items()) {
        if (value.is_number_integer()) {
            // Unsigned values are tested on their own: read as int64_t, 18446744073709551615 would
            // become -1 and seem to fit. 2147483647 is kept, while 3000000000 is left out.
            bool fits = value.is_number_unsigned()
                            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                            : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                  value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (fits) {
                map[name] = static_cast<int32_t>(value.get<int64_t>());
            }
        } else if (value.is_number_float()) {
            // Narrowed to float, because SortProperties would drop a double.
            map[name] = value.get<float>();
        } else if (value.is_string()) {
            map[name] = value.get<std::string>();
        }
    }
    return map;
}

namespace {

// A send that throws (no transport, no player yet) leaves the report to the caller's queue.
template <typename F>
bool Sent(F&& send)
{
    try {
        send();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void TraceManager::ReportLog(const std::string& eventName, const Properties& keyValues)
{
    TraceLogReport report{eventName, SortProperties(keyValues)};
    // The order matters: older reports go out first, and if one is stuck this report is not tried
    // but queued behind it. The report is moved into the queue only after its own send has failed
    // or been skipped.
    if (HasPlayer() && RefreshCache() && Sent([&] { sender_->SendTraceLog(report); })) {
        return;
    }
    caches.push_back(std::move(report));
}

void TraceManager::ReportUserSet(const Properties& keyValues)
{
    TraceUserSetReport report{SortProperties(keyValues)};
    if (HasPlayer() && RefreshCache() && Sent([&] { sender_->SendTraceUserSet(report); })) {
        return;
    }
    cachedUserSet.push_back(std::move(report));
}

bool TraceManager::RefreshCache()
{
    if (!HasPlayer()) {
        return false;
    }
    // Taken off the queue only once sent: a send that fails leaves it for the next flush.
    while (!caches.empty()) {
        if (!Sent([&] { sender_->SendTraceLog(caches.front()); })) {
            return false;
        }
        caches.pop_front();
    }
    // User sets wait until the log queue is empty, so a log report that fails also holds these
    // back.
    while (!cachedUserSet.empty()) {
        if (!Sent([&] { sender_->SendTraceUserSet(cachedUserSet.front()); })) {
            return false;
        }
        cachedUserSet.pop_front();
    }
    return true;
}

void TraceManager::OnHostTraceLog(const nlohmann::json& data)
{
    // A call without either member throws here and sends nothing.
    auto eventName = data.at("eventName").get<std::string>();
    ReportLog(eventName, PropertiesFromJson(data.at("properties")));
}
