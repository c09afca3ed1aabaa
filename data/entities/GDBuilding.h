#pragma once

#include <cstdint>
#include <memory>

#include "data/config/ConfigEnums.h"
#include "data/config/MoneyNumData.h"
#include "data/entities/GDBuildingBase.h"

struct Building;
struct BuildingLevelUp;
struct BuffInfo;

// One placed building of the park with its level rows, production cool-down, level-up cost,
// removal refund and buff, read anew from the configuration at every call.
class GDBuilding : public GDBuildingBase {
public:
    int32_t caoId() const { return Slot; }
    // The level row of the current level, or none when the building's kind or that row is
    // missing or the level lies outside the kind's levels.
    std::shared_ptr<::BuildingLevelUp> data() const;
    // The same for the next level (none at the highest).
    std::shared_ptr<::BuildingLevelUp> nextData() const;
    // The building's kind row, or none.
    std::shared_ptr<::Building> buildingData() const;
    // The slot kind of the building; throws when its kind row is missing.
    CommonEnum::BuildingType buildingType() const;
    int64_t ownGold() const { return Gold; }
    // The server millisecond at which the current production interval ends.
    int64_t EndCDTime() const;
    bool IsMaxLevel() const;
    // The price of the next level-up (from the current level row, which must exist).
    MoneyNumData CostLevelUp() const;
    // The refund for removing the building: half of what its levels cost.
    MoneyNumData GetBackCost() const;
    // The buff of the current level row, which must exist.
    std::shared_ptr<BuffInfo> GetBuff() const;

private:
    std::shared_ptr<::BuildingLevelUp> LevelRow(int64_t level) const;
};
