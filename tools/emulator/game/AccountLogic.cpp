/*
 * Answers the two account binding requests against the player state that GameLogic holds. Both
 * handlers find the sender by the request's address and touch players only inside a block that
 * holds the lock. They are linked by one field, pendingOnlineId: BindAccount stores there the id
 * of another player that holds the requested account, and BindAccountVerify exchanges it for that
 * player's login token. A verify is therefore refused unless a bind has met such a conflict before
 * it.
 */
#include "tools/emulator/game/AccountLogic.h"

#include <string>

#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqBindAccount.h"
#include "net/messages/ReqBindAccountVerify.h"
#include "net/messages/RespBindAccount.h"
#include "net/messages/RespBindAccountVerify.h"
#include "tools/emulator/game/GameLogic.h"

namespace emulator {

namespace {

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

bool SignInPlatform(EMPlatform p)
{
    return p == EMPlatform::Wechat || p == EMPlatform::Qq || p == EMPlatform::Google || p == EMPlatform::Facebook;
}

}  // namespace

// The operations capture logic by reference, so it must outlive every call the route table can
// still make to them.
void AccountLogic::Install(RouteTable& routes, GameLogic& logic)
{
    routes.SetOperation("BindAccount", [&logic](RequestContext& c) { return BindAccount(c, logic); });
    routes.SetOperation("BindAccountVerify", [&logic](RequestContext& c) { return BindAccountVerify(c, logic); });
}

RouteReply AccountLogic::BindAccount(RequestContext& c, GameLogic& logic)
{
    const auto request = Decode<ReqBindAccount>(c);
    if (request.Code.empty()) {
        return RouteReply::Error(BindRejectedCode, "empty sign-in code");
    }
    if (!SignInPlatform(request.Platform)) {
        return RouteReply::Error(BindRejectedCode, "unknown sign-in platform");
    }
    // The platform number is part of the key, so equal codes from two platforms are different
    // accounts: platform 3 with code "abc" gives "3:abc".
    const std::string account = std::to_string(static_cast<int32_t>(request.Platform)) + ":" + request.Code;
    bool needVerify = false;
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return RouteReply::Error(GameLogic::InvalidTokenCode, "no such player");
        }
        // The sender is skipped, so binding an account it already holds goes through again instead
        // of asking for a verify.
        for (auto& [id, other] : logic.PlayersLocked()) {
            if (id != player->id && other.boundAccount == account) {
                player->pendingOnlineId = id;
                needVerify = true;
            }
        }
        // On a conflict the sender's current binding stays as it was. A successful bind clears a
        // pending id left by an earlier conflict, so a later verify cannot act on it.
        if (!needVerify) {
            player->boundAccount = account;
            player->authorized = true;
            player->authorizedPlatform = static_cast<int32_t>(request.Platform);
            player->pendingOnlineId.clear();
        }
    }
    if (!needVerify) {
        c.Notify(c.Address() + ".$update$", Orvan::DeltaWriter()
                                                .Bool(18, true)
                                                .Int32(19, static_cast<int32_t>(request.Platform))
                                                .Bytes());
    }
    RespBindAccount answer;
    answer.NeedVerify = needVerify;
    return RouteReply::Ok(answer.Marshal());
}

RouteReply AccountLogic::BindAccountVerify(RequestContext& c, GameLogic& logic)
{
    const auto request = Decode<ReqBindAccountVerify>(c);
    RespBindAccountVerify answer;
    {
        auto lock = logic.Lock();
        GameLogic::Player* player = logic.PlayerAtLocked(c.Address());
        if (!player) {
            return RouteReply::Error(GameLogic::InvalidTokenCode, "no such player");
        }
        // This refusal leaves a pending id in place, so the client can still confirm with
        // UseOnline afterwards.
        if (request.Option != EMBindPlatformOption::UseOnline || player->pendingOnlineId.empty()) {
            return RouteReply::Error(BindRejectedCode, "no binding to confirm");
        }
        // The token is looked up before the id is cleared, since the lookup needs the id. Clearing
        // comes before the check, so a failed lookup also uses up the pending bind and the client
        // has to start again with BindAccount.
        const auto token = logic.TokenOfPlayerLocked(player->pendingOnlineId);
        player->pendingOnlineId.clear();
        if (!token) {
            return RouteReply::Error(BindRejectedCode, "the online account cannot log in");
        }
        answer.Token = *token;
    }
    return RouteReply::Ok(answer.Marshal());
}

}  // namespace emulator
