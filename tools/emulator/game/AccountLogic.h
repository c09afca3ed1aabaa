#pragma once

#include "tools/emulator/RouteTable.h"

namespace emulator {

class GameLogic;

// The server side of account binding. A sign-in code stands for the platform account it
// came from: ".BindAccount" with a code that no other game account holds binds this one
// (Authorized, AuthorizedPlatform, "$update$" first) and answers NeedVerify false; a code
// that another account holds answers NeedVerify true and remembers that account, and
// ".BindAccountVerify" with UseOnline then answers its login token. An empty code or an
// unknown platform is rejected.
class AccountLogic {
public:
    static constexpr int32_t BindRejectedCode = 10030;

    static void Install(RouteTable& routes, GameLogic& logic);

private:
    static RouteReply BindAccount(RequestContext& c, GameLogic& logic);
    static RouteReply BindAccountVerify(RequestContext& c, GameLogic& logic);
};

}  // namespace emulator
