/*
 * Indexes building level rows three ways: by id, by level-row type, and as the types found under
 * each building kind. InitJson fills all three in one pass, and the lookups read only these
 * indexes. BuildingDataProvider must be loaded first, since each row is tied to its building
 * during that pass and GetDataByGroupId asks it again later.
 */
#include "data/config/BuildingLevelUpDataProvider.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/config/BuildingDataProvider.h"
#include "data/config/ConfigError.h"

std::unique_ptr<BuildingLevelUpDataProvider> BuildingLevelUpDataProvider::m_Manager;

BuildingLevelUpDataProvider& BuildingLevelUpDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void BuildingLevelUpDataProvider::InitJson(const IdMap<BuildingLevelUp>& map)
{
    // The indexes are built in locals and moved into the fields after the loop, so a throw midway
    // leaves the old three intact and consistent with each other.
    IdMap<BuildingLevelUp> datas;
    ConfigMap<int32_t, RowList<BuildingLevelUp>> typeDic;
    ConfigMap<CommonEnum::BuildingType, std::vector<int32_t>> buildingTypeDic;
    for (const auto& [id, row] : map) {
        if (!row) {
            continue;
        }
        const auto building = row->GroupData();
        if (!building) {
            throw ConfigError::BrokenLink("BuildingLevelUp", std::to_string(id), "GroupId", row->GroupId, "Building");
        }
        const auto kind = static_cast<CommonEnum::BuildingType>(building->Type);
        datas.insert(row->Id, row);
        AppendToList(typeDic, row->Type, row);
        if (!buildingTypeDic.contains(kind)) {
            buildingTypeDic.insert(kind, {});
        }
        // A type recurs on each of its level rows: three rows of type 7 under one kind list 7
        // once.
        AddOnce(*buildingTypeDic.find(kind), row->Type);
    }
    _Datas = std::move(datas);
    _typeDic = std::move(typeDic);
    _buildingTypeDic = std::move(buildingTypeDic);
}

std::shared_ptr<BuildingLevelUp> BuildingLevelUpDataProvider::GetData(int32_t id) const
{
    return _Datas.Get(id);
}

const RowList<BuildingLevelUp>* BuildingLevelUpDataProvider::GetDatas(int32_t type) const
{
    // Points into _typeDic, which InitJson replaces, so it must not be kept across a reload.
    return _typeDic.find(type);
}

std::shared_ptr<BuildingLevelUp> BuildingLevelUpDataProvider::GetDataByGroupId(int32_t id) const
{
    const auto building = BuildingDataProvider::GetInstance().GetData(id);
    if (!building) {
        return nullptr;
    }
    // The id names a building, not a level row; the building supplies the id of its level-1 row.
    return GetData(building->GetIdByLv(1));
}

std::shared_ptr<BuildingLevelUp> BuildingLevelUpDataProvider::GetDataByTypeLevel(int32_t type, int32_t level) const
{
    if (const auto* rows = GetDatas(type)) {
        for (const auto& row : *rows) {
            // Rows need no null test because InitJson leaves null ones out.
            if (row->Level == level) {
                return row;
            }
        }
    }
    return nullptr;
}

const std::vector<int32_t>* BuildingLevelUpDataProvider::GetTypes(CommonEnum::BuildingType type) const
{
    return _buildingTypeDic.find(type);
}

int32_t BuildingLevelUpDataProvider::GetMaxLevelByType(int32_t type) const
{
    const auto* rows = GetDatas(type);
    // This counts rows, so it equals the highest level only while levels run from 1 without gaps
    // or repeats: levels 1, 2, 4 give 3.
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

std::string BuildingLevelUpDataProvider::GetName(int32_t type) const
{
    const auto row = GetDataByTypeLevel(type, 1);
    if (!row) {
        throw std::out_of_range(fmt::format("building level type {} has no level-1 row", type));
    }
    return row->GetName();
}
