#pragma once

#include <cstdint>
#include <memory>

#include "cars/IUICarShopData.h"
#include "cars/UICarMenuData.h"
#include "cars/UIShopData.h"

class GDCar;
struct Maps;

// Show data of the park's screens and of the screens the park opens.

// The park editor "UIBianJi": the car to drive at once, or none (view mode).
struct UIBianJiData {
    std::shared_ptr<GDCar> car;
};

// The car menu "UICarMenu" of a parked car: UICarMenuData, with the garage screens.

// The car shop "IUICarShop": IUICarShopData (cars/IUICarShopData.h).

// The facilities screen "UIParkingMap": the tab to open (`UIBuildingFacilitiesType`: 0 none,
// 3 remodel, 4 expand).
struct UIParkingMapData {
    int32_t type = 0;
};


// The stage selection "IUIMap" (race/StageFlowData.h).
struct IUIMapData;

// The challenge search "UIChallenge" (race/UIChallengeRaceData.h).
struct UIChallengeData;

// The build menu of an empty slot "UIBuildMenuCreate".
struct UIBuildMenuCreateData {
    int32_t buildType = 0;
    int32_t caoId = 0;
    UIBuildMenuCreateData() = default;
    UIBuildMenuCreateData(int32_t type, int32_t slot) : buildType(type), caoId(slot) {}
};

// The build list "UIBuildList" of one empty slot: its building type and number.
struct UIBuildListData {
    int32_t buildingType = 0;
    int32_t caoId = 0;
};
