/*
 * Keeps the building table and answers lookups by id, by level and by kind. InitJson replaces the
 * table whole, and the other methods only read it.
 */
#include "data/config/BuildingDataProvider.h"

#include <stdexcept>

#include <fmt/format.h>

std::unique_ptr<BuildingDataProvider> BuildingDataProvider::m_Manager;

BuildingDataProvider& BuildingDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void BuildingDataProvider::InitJson(const IdMap<Building>& map)
{
    _Datas = map;
}

std::shared_ptr<Building> BuildingDataProvider::GetData(int32_t id) const
{
    return _Datas.Get(id);
}

int32_t BuildingDataProvider::GetBuildingLevelUpIdByIdLevel(int32_t id, int32_t lv) const
{
    const auto row = GetData(id);
    // GetData reports an unknown id as null, which is turned into an exception here before the row
    // is used.
    if (!row) {
        throw std::out_of_range(fmt::format("no building {}", id));
    }
    return row->GetIdByLv(lv);
}

std::vector<int32_t> BuildingDataProvider::GetDatasByType(CommonEnum::BuildingType type) const
{
    std::vector<int32_t> ids;
    for (const auto& [id, row] : _Datas) {
        // Null rows are passed over; a kind without buildings gives an empty list.
        if (row && row->Type == static_cast<int32_t>(type)) {
            ids.push_back(row->Id);
        }
    }
    return ids;
}
