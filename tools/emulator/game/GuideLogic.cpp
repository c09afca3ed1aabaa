/*
 * Marks one tutorial step as passed for the calling player, under the game lock, and then sends
 * the client just that map entry before answering.
 */
#include "tools/emulator/game/GuideLogic.h"

#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqPassGuide.h"
#include "net/messages/RespPassGuide.h"
#include "tools/emulator/game/GameLogic.h"

namespace emulator {

void GuideLogic::Install(RouteTable& routes, GameLogic& logic)
{
    routes.SetOperation("PassGuide", [&logic](RequestContext& c) { return PassGuide(c, logic); });
}

RouteReply GuideLogic::PassGuide(RequestContext& c, GameLogic& logic)
{
    ReqPassGuide request;
    request.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    // Ids start at 1; zero and negative ones are refused before the lock is taken.
    if (request.TemplateId <= 0) {
        return RouteReply::Error(BadStepCode, "no such tutorial step");
    }
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return RouteReply::Error(GameLogic::InvalidTokenCode, "no such player");
        }
        // Passing the same step again just sets the entry to true once more, and the update and
        // answer are sent as before.
        player->guides[request.TemplateId] = true;
    }
    c.Notify(c.Address() + ".$update$",
             Orvan::DeltaWriter()
                 .Map(16, Orvan::MapDelta().Put(request.TemplateId,
                                                Orvan::DeltaWriter().Int32(1, request.TemplateId).Bool(2, true)))
                 .Bytes());
    return RouteReply::Ok(RespPassGuide().Marshal());
}

}  // namespace emulator
