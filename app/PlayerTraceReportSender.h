#pragma once

#include "app/TraceReports.h"

class GameApplication;

// Sends the trace reports through the logged-in player's one-way report operations
// (".TraceLog" and ".TraceUserSet" on the player's address); the player is the one the
// root's session data holds.
class PlayerTraceReportSender : public ITraceReportSender {
public:
    explicit PlayerTraceReportSender(GameApplication* game) : game(game) {}

    bool HasPlayer() const override;
    void SendTraceLog(const TraceLogReport& report) override;
    void SendTraceUserSet(const TraceUserSetReport& report) override;

private:
    GameApplication* game;
};
