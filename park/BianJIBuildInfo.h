#pragma once

#include <cstdint>
#include <memory>

struct BuildingLevelUp;

// A building row meant for a slot of the editor's park: the slot's type and number and the
// level row.
struct BianJIBuildInfo {
    int32_t buildingType = 0;
    int32_t caoId = 0;
    std::shared_ptr<BuildingLevelUp> data;

    BianJIBuildInfo() = default;
    BianJIBuildInfo(int32_t type, int32_t slot, std::shared_ptr<BuildingLevelUp> row)
        : buildingType(type), caoId(slot), data(std::move(row))
    {
    }
};
