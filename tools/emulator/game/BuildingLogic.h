#pragma once

#include <memory>
#include <string>

#include "tools/emulator/game/ParkLogic.h"

namespace emulator {

// The server side of the park's buildings and layouts; prices come from the configuration and
// a shortage is refused with ITEM_NOT_ENOUGH, nothing changed.
// ".BuildBuilding": the kind must be open, not standing in the park yet, of the slot's type, and
// the slot free and within the layout group's slot count (else NO_SUCH_BUILDING); the price is
// the kind's level-1 row's level-up cost, as the build list shows it; the building starts at
// level 1 with no gold. ".UpgradeBuilding": BUILDING_LEVEL_LIMITED at the top level; the price
// is the current row's level-up cost. ".DestroyBuilding": removes it and pays back half of what
// its levels cost (in the currency of its last level) as the award.
// ".UpgradeParkingMap": to the layout's expansion for its group's upgrade price;
// ".ChangeParkingMap": to another layout with the same car count for that layout's price of use
// (no such layout: NO_SUCH_MAP). Both move ParkingMapId with the park's layout, store the sent
// car poses as parked and validated, and keep the buildings on their slots.
// Every change reaches the client as the player's "$update$" before the answer.
class BuildingLogic {
public:
    static constexpr int32_t NoSuchMapCode = 10001;
    static constexpr int32_t NoSuchCarCode = 10002;
    static constexpr int32_t ItemNotEnoughCode = 10007;
    static constexpr int32_t NoSuchBuildingCode = 10008;
    static constexpr int32_t LevelLimitedCode = 10012;

    BuildingLogic(const ParkLogic& park, std::shared_ptr<const ParkRules> rules, ParkLogic::WithPlayer withPlayer,
                  ParkLogic::Clock clock);

    void Install(RouteTable& routes);

private:
    RouteReply BuildBuilding(RequestContext& c);
    RouteReply UpgradeBuilding(RequestContext& c);
    RouteReply DestroyBuilding(RequestContext& c);
    RouteReply UpgradeParkingMap(RequestContext& c);
    RouteReply ChangeParkingMap(RequestContext& c);

    const ParkLogic& park_;
    std::shared_ptr<const ParkRules> rules_;
    ParkLogic::WithPlayer withPlayer_;
    ParkLogic::Clock clock_;
};

}  // namespace emulator
