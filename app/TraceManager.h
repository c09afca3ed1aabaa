#pragma once

// The game's analytics: trace events and user properties, sent to the game server as
// one-way reports of the player entity. Reports made before the player has logged in wait
// in two queues and go out, events first, ahead of the first report made after login.
// Only string, 32-bit integer and 32-bit float values are kept; others are dropped.
//
//     game->traceManager->ReportLog("PanelOpen", {{"panelName", std::string("IUIMain")}});
//
// Main thread only; the host's "TraceLog" calls are queued to the main thread.

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/TraceReports.h"

class GameApplication;

class TraceManager {
public:
    using Properties = std::map<std::string, std::any>;

    // Registers the handler of the host's "TraceLog" call. Without a sender of its own it
    // reports through the player entity of the root's session data.
    explicit TraceManager(GameApplication* game, std::unique_ptr<ITraceReportSender> sender = nullptr);
    ~TraceManager();
    TraceManager(const TraceManager&) = delete;
    TraceManager& operator=(const TraceManager&) = delete;

    // Neither throws: a report that cannot be sent now (no transport under the session)
    // waits in its queue, in order, and goes out with the next flush.
    void ReportLog(const std::string& eventName, const Properties& keyValues);
    void ReportUserSet(const Properties& keyValues);
    // Sends the queued reports, oldest first; false when one could not be sent (it and
    // those behind it stay queued). Called after every login too.
    bool RefreshCache();

    void SetSender(std::unique_ptr<ITraceReportSender> sender);

    // The property map of a host "TraceLog" call's "properties" object.
    static Properties PropertiesFromJson(const nlohmann::json& properties);
    static TraceProps SortProperties(const Properties& keyValues);

    GameApplication* game;
    std::deque<TraceLogReport> caches;
    std::deque<TraceUserSetReport> cachedUserSet;

private:
    bool HasPlayer() const { return sender_ && sender_->HasPlayer(); }
    void OnHostTraceLog(const nlohmann::json& data);

    std::unique_ptr<ITraceReportSender> sender_;
};
