#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The building levels (BuildingLevelUp), by id, per level-row type and per building kind.
// Filled after BuildingDataProvider, whose rows it reads.
class BuildingLevelUpDataProvider {
public:
    static std::unique_ptr<BuildingLevelUpDataProvider> m_Manager;
    static BuildingLevelUpDataProvider& GetInstance();

    IdMap<BuildingLevelUp> _Datas;
    // Level rows per level-row Type, in table order.
    ConfigMap<int32_t, RowList<BuildingLevelUp>> _typeDic;
    // Level-row types per building kind, once each.
    ConfigMap<CommonEnum::BuildingType, std::vector<int32_t>> _buildingTypeDic;

    // Every level row's GroupId must name a loaded building; otherwise throws ConfigError and
    // keeps the previous table.
    void InitJson(const IdMap<BuildingLevelUp>& map);
    std::shared_ptr<BuildingLevelUp> GetData(int32_t id) const;
    // The provider's own list of the level rows of a level-row type, or null.
    const RowList<BuildingLevelUp>* GetDatas(int32_t type) const;
    // The first level of a building, or null when there is no such building.
    std::shared_ptr<BuildingLevelUp> GetDataByGroupId(int32_t id) const;
    // The first level row of a type with that Level, or null.
    std::shared_ptr<BuildingLevelUp> GetDataByTypeLevel(int32_t type, int32_t level) const;
    // The provider's own list of the level-row types of one building kind, or null.
    const std::vector<int32_t>* GetTypes(CommonEnum::BuildingType type) const;
    // The number of level rows of a type (0 when none).
    int32_t GetMaxLevelByType(int32_t type) const;
    // The building name of the level-1 row of a type, which must exist (std::out_of_range).
    std::string GetName(int32_t type) const;
};
