/*
 * Indexes park layouts twice, by id and by the car count of their group, and rebuilds both indexes
 * together in InitJson.
 */
#include "data/config/MapEditDataProvider.h"

#include "data/config/ConfigError.h"

std::unique_ptr<MapEditDataProvider> MapEditDataProvider::m_Manager;

MapEditDataProvider& MapEditDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void MapEditDataProvider::InitJson(const IdMap<MapEdit>& map)
{
    IdMap<MapEdit> datas;
    ConfigMap<int32_t, RowList<MapEdit>> byCarNum;
    for (const auto& [id, row] : map) {
        if (!row) {
            continue;
        }
        // Null rows are dropped here, so the id map never receives one from this loop.
        datas.insert(id, row);
        const auto group = row->GroupData();
        if (!group) {
            throw ConfigError::BrokenLink("MapEdit", std::to_string(id), "MapGroup", row->MapGroup, "MapEditGroup");
        }
        AppendToList(byCarNum, group->CarNum, row);
    }
    // Installed only after the loop, so a throw midway cannot leave the two indexes out of step.
    _Datas = std::move(datas);
    _DatasBycarId = std::move(byCarNum);
}

std::shared_ptr<MapEdit> MapEditDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

std::optional<RowList<MapEdit>> MapEditDataProvider::GetDatasByCarNum(int32_t carnum) const
{
    // The keys are car counts, despite the member's name.
    const auto* rows = _DatasBycarId.find(carnum);
    if (!rows) {
        return std::nullopt;
    }
    return *rows;
}
