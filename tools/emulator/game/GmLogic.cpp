/*
 * Handles four state-changing requests against the shared GameLogic, with no state of its own.
 * Each handler first checks test mode, then decodes and validates the body, and takes the game
 * lock just long enough to find and change the player. Updates and success answers are built once
 * the locked block has closed. A refused request returns before anything is written to the player.
 */
#include "tools/emulator/game/GmLogic.h"

#include <algorithm>
#include <memory>

#include "data/entities/GDAward.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqGMAddMoney.h"
#include "net/messages/ReqGMSetMaxCompletedMap.h"
#include "net/messages/ReqLoadRobot.h"
#include "net/messages/ReqUpdateRobot.h"
#include "net/messages/RespGMAddMondy.h"
#include "net/messages/RespGMSetMaxCompletedMap.h"
#include "net/messages/RespLoadRobot.h"
#include "net/messages/RespUpdateRobot.h"
#include "tools/emulator/game/GameLogic.h"

namespace emulator {

namespace {

constexpr int32_t kGoldId = 10001;
constexpr int32_t kDiamondId = 10002;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

RouteReply Refused() { return RouteReply::Error(GameLogic::ForbiddenCode, "GM operations are disabled"); }

RouteReply NoPlayer() { return RouteReply::Error(GameLogic::InvalidTokenCode, "no such player"); }

}  // namespace

// The handlers capture logic by reference, so it must outlive the routes.
void GmLogic::Install(RouteTable& routes, GameLogic& logic)
{
    routes.SetOperation("GMAddMoney", [&logic](RequestContext& c) { return AddMoney(c, logic); });
    routes.SetOperation("GMSetMaxCompletedMap", [&logic](RequestContext& c) { return SetMaxCompletedMap(c, logic); });
    routes.SetOperation("UpdateRobot", [&logic](RequestContext& c) { return Robot(c, logic, false); });
    routes.SetOperation("LoadRobot", [&logic](RequestContext& c) { return Robot(c, logic, true); });
}

RouteReply GmLogic::AddMoney(RequestContext& c, GameLogic& logic)
{
    if (!logic.TestMode()) {
        return Refused();
    }
    const auto request = Decode<ReqGMAddMoney>(c);
    if (request.MoneyId != kGoldId && request.MoneyId != kDiamondId) {
        return RouteReply::Error(BadCommandCode, "only gold and diamonds can be added");
    }
    // Copied out under the lock, so the update below reports exactly the value stored here even if
    // another request changes the player afterwards.
    int64_t balance = 0;
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return NoPlayer();
        }
        int64_t& held = request.MoneyId == kGoldId ? player->gold : player->diamond;
        int64_t sum = 0;
        // Plain signed overflow would be undefined behaviour; the builtin reports it instead, and
        // held is still untouched when the request is refused.
        if (__builtin_add_overflow(held, request.Count, &sum)) {
            return RouteReply::Error(BadCommandCode, "amount out of range");
        }
        // A negative Count takes money away and stops at zero: 100 held with Count -250 gives a
        // sum of -150 and stores 0.
        held = std::max<int64_t>(sum, 0);
        balance = held;
    }
    c.Notify(c.Address() + ".$update$",
             Orvan::DeltaWriter().Int64(request.MoneyId == kGoldId ? 2 : 3, balance).Bytes());
    auto award = std::make_shared<GDAward>();
    award->ItemId = request.MoneyId;
    award->ItemCount = request.Count;
    RespGMAddMondy answer;
    answer.Awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    answer.Awards->Put(0, award);
    return RouteReply::Ok(answer.Marshal());
}

RouteReply GmLogic::SetMaxCompletedMap(RequestContext& c, GameLogic& logic)
{
    if (!logic.TestMode()) {
        return Refused();
    }
    const auto request = Decode<ReqGMSetMaxCompletedMap>(c);
    if (request.MapId < -1) {
        return RouteReply::Error(BadCommandCode, "no such stage");
    }
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return NoPlayer();
        }
        player->maxCompletedMapId = request.MapId;
    }
    c.Notify(c.Address() + ".$update$", Orvan::DeltaWriter().Int32(6, request.MapId).Bytes());
    // Called after the block above has released the game lock, and after the new value has been
    // queued for the client.
    logic.Tasks().FollowMaxCompletedMapId(c, request.MapId);
    return RouteReply::Ok(RespGMSetMaxCompletedMap().Marshal());
}

// One body for both operations: load picks the request type, the list that grows and the answer
// type, while the checks stay the same.
RouteReply GmLogic::Robot(RequestContext& c, GameLogic& logic, bool load)
{
    if (!logic.TestMode()) {
        return Refused();
    }
    const int64_t robotId = load ? Decode<ReqLoadRobot>(c).RobotId : Decode<ReqUpdateRobot>(c).RobotId;
    // Zero is accepted as an id. The id is later appended without a lookup, so a repeated request
    // stores it twice.
    if (robotId < 0) {
        return RouteReply::Error(BadCommandCode, "no such robot");
    }
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return NoPlayer();
        }
        (load ? player->loadedRobots : player->savedRobots).push_back(robotId);
    }
    return RouteReply::Ok(load ? RespLoadRobot().Marshal() : RespUpdateRobot().Marshal());
}

}  // namespace emulator
