#pragma once

#include "tools/emulator/RouteTable.h"

namespace emulator {

class GameLogic;

// The developer tools' routes, answered only in test mode (refused otherwise, like every
// GM route): ".GMAddMoney" adds to gold (10001) or diamonds (10002), never below zero, and
// answers the Awards; ".GMSetMaxCompletedMap" sets the highest completed stage (-1: none);
// ".UpdateRobot" and ".LoadRobot" record the robot id and answer.
class GmLogic {
public:
    static constexpr int32_t BadCommandCode = 10040;

    static void Install(RouteTable& routes, GameLogic& logic);

private:
    static RouteReply AddMoney(RequestContext& c, GameLogic& logic);
    static RouteReply SetMaxCompletedMap(RequestContext& c, GameLogic& logic);
    static RouteReply Robot(RequestContext& c, GameLogic& logic, bool load);
};

}  // namespace emulator
