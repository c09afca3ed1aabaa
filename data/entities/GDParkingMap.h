#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "data/config/ConfigEnums.h"
#include "data/config/ConfigMap.h"
#include "data/config/MoneyNumData.h"
#include "data/entities/GDParkingMapBase.h"

class GameApplication;
class GDCar;
struct BuildingLevelUp;
struct MapEdit;
struct MapEditGroup;
struct TransData;

// The player's own park as the park screens ask about it: its level and costs, which
// building stands in a slot, which building kinds may be built, where a newly bought car
// goes and whether the parked cars still stand where the last validated layout had them.
// Nothing here writes: every change goes to the server, whose answer patches this record.
class GDParkingMap : public GDParkingMapBase {
public:
    int32_t mapId() const { return MapTemplateId; }
    // The park's layout row, or none when the configuration lacks it.
    std::shared_ptr<::MapEdit> Data() const;
    // The park level (of the layout's group); throws when the layout or its group is missing.
    int32_t Level() const;
    int32_t HaveCarCount() const;
    // Building id to level of the kinds that open at a level of their own: always empty.
    ConfigMap<int32_t, int32_t> opens() const { return {}; }
    // The gold price of searching a challenge opponent.
    MoneyNumData costSearchPlayer() const;
    MoneyNumData costUpLevel() const;

    // The first building, in the park's order, standing in slot `caoId` of that kind.
    std::shared_ptr<GDBuilding> GetBuildInfo(CommonEnum::BuildingType buildingType, int32_t caoId) const;
    // Where a newly bought car is parked: the first free new-car spot of the park hub's own
    // park view, or the origin with no rotation and scale one when there is none (or no park
    // view is on show). The root is not needed: the view is found through its locator.
    std::shared_ptr<TransData> GetAddNewCarPosAndRot(GameApplication* game) const;
    bool IsBuildingOpen(int32_t type) const;
    bool IsBuildingTypeUsed(int32_t type) const;
    // The level row a new building of kind `type` starts with, or none.
    std::shared_ptr<BuildingLevelUp> GetNewBuildingId(CommonEnum::BuildingType buildingType, int32_t type) const;
    // Whether some parked car no longer stands exactly where the last validated layout had it.
    bool IsEdited() const;
    // Whether `car` at this pose differs from its validated one (true when it has none).
    bool CarPosRotIsChanged(const GDCar& car, const glm::vec3& psition, const glm::vec3& rotation) const;

private:
    // The park level row of the layout; throws naming `rule` when the layout or its level is
    // missing.
    std::shared_ptr<::MapEditGroup> Group(std::string_view rule) const;
};
