#pragma once

#include <cstdint>
#include <memory>

#include "data/config/ConfigEnums.h"
#include "data/entities/GDChallengeMapBase.h"

struct BuildingLevelUp;
struct MapEdit;

// The opponent's park as a challenge recorded it.
class GDChallengeMap : public GDChallengeMapBase {
public:
    // The owner park's layout row, or none.
    std::shared_ptr<::MapEdit> data() const;
    // The level row of the building in slot `caoId` of that kind, or none (also for a kind
    // other than the three slot kinds).
    std::shared_ptr<::BuildingLevelUp> GetBuildInfo(CommonEnum::BuildingType buildingType, int32_t caoId) const;
};
