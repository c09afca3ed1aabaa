/*
 * Makes the current park layout the validated one: the handler edits the player's park through the
 * lent callback, builds the matching delta there, and notifies the client once the callback has
 * returned.
 */
#include "tools/emulator/game/EditorLogic.h"

#include "net/OrvanDeltaWriter.h"
#include "net/messages/RespMarkMapValidated.h"

namespace emulator {

void EditorLogic::Install(RouteTable& routes)
{
    routes.SetOperation("MarkMapValidated", [this](RequestContext& c) { return MarkMapValidated(c); });
}

RouteReply EditorLogic::MarkMapValidated(RequestContext& c)
{
    Orvan::DeltaWriter delta;
    const bool found = withPlayer_(c.Address(), [&](ParkPlayerState& player) {
        Orvan::MapDelta validated;
        // Removals must be found before the assignment below overwrites the old set. With
        // validated cars a and b and parked cars b and c, the delta removes a and puts b and c.
        for (const auto& [id, pose] : player.park->validatedCars) {
            if (!player.park->cars.count(id)) {
                validated.Remove(id);
            }
        }
        player.park->validatedCars = player.park->cars;
        for (const auto& [id, pose] : player.park->validatedCars) {
            validated.Put(id, ParkLogic::PoseRecord(id, pose));
        }
        delta.Record(12, Orvan::DeltaWriter().Map(6, validated));
    });
    if (!found) {
        return RouteReply::Error(NoPlayerCode, "no such player");
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    return RouteReply::Ok(RespMarkMapValidated().Marshal());
}

}  // namespace emulator
