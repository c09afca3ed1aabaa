/*
 * Stores the stage table that InitJson hands over and serves lookups from it. GetDatas returns a
 * fresh list, so callers may reorder it, but the rows themselves are shared.
 */
#include "data/config/MapDataProvider.h"

std::unique_ptr<MapDataProvider> MapDataProvider::m_Manager;

MapDataProvider& MapDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void MapDataProvider::InitJson(const IdMap<Maps>& map)
{
    _Datas = map;
}

std::shared_ptr<Maps> MapDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

std::string MapDataProvider::GetNameById(int32_t id) const
{
    return NameOrEmpty(GetDataById(id));
}

RowList<Maps> MapDataProvider::GetDatas() const
{
    return AllRows(_Datas);
}
