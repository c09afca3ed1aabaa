#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tools/emulator/RouteTable.h"
#include "tools/emulator/game/ParkLogic.h"

namespace emulator {

// The server side of the park editor's validation drive. ".MarkMapValidated": the layout as
// it stands becomes the validated one (ValidatedCars := Cars, a validated car no longer
// parked is dropped), sent as the player's "$update$" before the empty answer, so the hub's
// editor dot goes out. The poses themselves arrive through ".SaveParkingMap".
class EditorLogic {
public:
    static constexpr int32_t NoPlayerCode = ParkLogic::NoPlayerCode;

    explicit EditorLogic(ParkLogic::WithPlayer withPlayer) : withPlayer_(std::move(withPlayer)) {}

    void Install(RouteTable& routes);

private:
    RouteReply MarkMapValidated(RequestContext& c);

    ParkLogic::WithPlayer withPlayer_;
};

}  // namespace emulator
