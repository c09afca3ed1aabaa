#pragma once

#include <memory>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The park building lines (Building), by id.
class BuildingDataProvider {
public:
    static std::unique_ptr<BuildingDataProvider> m_Manager;
    static BuildingDataProvider& GetInstance();

    IdMap<Building> _Datas;

    void InitJson(const IdMap<Building>& map);
    std::shared_ptr<Building> GetData(int32_t id) const;
    // The level row id of a building at a level; the building must exist (std::out_of_range).
    int32_t GetBuildingLevelUpIdByIdLevel(int32_t id, int32_t lv) const;
    // The ids of the buildings of one kind, in table order.
    std::vector<int32_t> GetDatasByType(CommonEnum::BuildingType type) const;
};
