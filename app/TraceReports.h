#pragma once

// The two trace reports as the trace manager builds them: an event with its properties
// sorted by kind, and a user-property report. The three maps are always sent, maybe empty.

#include <cstdint>
#include <map>
#include <string>

struct TraceProps {
    std::map<std::string, int32_t> IntProps;
    std::map<std::string, float> FloatProps;
    std::map<std::string, std::string> StringProps;
    bool operator==(const TraceProps&) const = default;
};

struct TraceLogReport {
    std::string EventName;
    TraceProps Props;
    bool operator==(const TraceLogReport&) const = default;
};

struct TraceUserSetReport {
    TraceProps Props;
    bool operator==(const TraceUserSetReport&) const = default;
};

// Where the reports go: the logged-in player's one-way report operations.
class ITraceReportSender {
public:
    virtual ~ITraceReportSender() = default;
    // True once the player has logged in; until then reports wait.
    virtual bool HasPlayer() const = 0;
    virtual void SendTraceLog(const TraceLogReport& report) = 0;
    virtual void SendTraceUserSet(const TraceUserSetReport& report) = 0;
};
