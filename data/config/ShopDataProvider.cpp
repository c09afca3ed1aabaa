/*
 * Serves shop offers by id and by page from two maps that InitJson replaces together.
 */
#include "data/config/ShopDataProvider.h"

std::unique_ptr<ShopDataProvider> ShopDataProvider::m_Manager;

ShopDataProvider& ShopDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void ShopDataProvider::InitJson(const IdMap<Shop>& map)
{
    ConfigMap<int32_t, RowList<Shop>> belongDatas;
    for (const auto& [id, row] : map) {
        // Null rows get no page entry but stay in _Datas, so GetDatas can return them.
        if (row) {
            AppendToList(belongDatas, row->Belong, row);
        }
    }
    _Datas = map;
    _belongDatas = std::move(belongDatas);
}

std::shared_ptr<Shop> ShopDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

const RowList<Shop>* ShopDataProvider::GetDatasByBelong(int32_t belong) const
{
    // Points into the provider's map; do not keep it across InitJson.
    return _belongDatas.find(belong);
}

RowList<Shop> ShopDataProvider::GetDatas() const
{
    return AllRows(_Datas);
}
