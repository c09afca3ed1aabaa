/*
 * Holds the park level rows, replaced as a whole by InitJson; an id lookup reads whatever was
 * loaded last.
 */
#include "data/config/MapEditGroupDataProvider.h"

std::unique_ptr<MapEditGroupDataProvider> MapEditGroupDataProvider::m_Manager;

MapEditGroupDataProvider& MapEditGroupDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void MapEditGroupDataProvider::InitJson(const IdMap<MapEditGroup>& map)
{
    _Datas = map;
}

std::shared_ptr<MapEditGroup> MapEditGroupDataProvider::GetData(int32_t id) const
{
    return _Datas.Get(id);
}
