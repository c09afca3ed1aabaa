/*
 * Carries trace reports to the logged-in player, whom every send looks up afresh through the
 * game's playerSource, after copying the report's typed property maps into the ordered maps that
 * the player's report operations take.
 */
#include "app/PlayerTraceReportSender.h"

#include <memory>
#include <stdexcept>

#include "app/GameApplication.h"
#include "data/entities/GDPlayer.h"

namespace {

template <typename V>
std::shared_ptr<Orvan::OrderedMap<std::string, V>> Ordered(const std::map<std::string, V>& props)
{
    auto out = std::make_shared<Orvan::OrderedMap<std::string, V>>();
    for (const auto& [name, value] : props) {
        out->Put(name, value);
    }
    return out;
}

std::shared_ptr<GDPlayer> Player(GameApplication* game)
{
    // A null game, an unset source and a source that returns no player all end in the throw below,
    // which TraceManager catches to keep the report queued.
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player) {
        throw std::logic_error("trace report without a logged-in player");
    }
    return player;
}

}  // namespace

bool PlayerTraceReportSender::HasPlayer() const
{
    return game && game->playerSource && game->playerSource() != nullptr;
}

void PlayerTraceReportSender::SendTraceLog(const TraceLogReport& report)
{
    const auto& p = report.Props;
    Player(game)->ReportTraceLog(report.EventName, Ordered(p.IntProps), Ordered(p.FloatProps), Ordered(p.StringProps));
}

void PlayerTraceReportSender::SendTraceUserSet(const TraceUserSetReport& report)
{
    const auto& p = report.Props;
    Player(game)->ReportTraceUserSet(Ordered(p.IntProps), Ordered(p.FloatProps), Ordered(p.StringProps));
}
