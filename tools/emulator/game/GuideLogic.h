#pragma once

#include "tools/emulator/RouteTable.h"

namespace emulator {

class GameLogic;

// The server side of the tutorial: ".PassGuide" records a shown step in the player's
// Guides (the "$update$" goes before the answer).
class GuideLogic {
public:
    static constexpr int32_t BadStepCode = 10020;

    static void Install(RouteTable& routes, GameLogic& logic);

private:
    static RouteReply PassGuide(RequestContext& c, GameLogic& logic);
};

}  // namespace emulator
