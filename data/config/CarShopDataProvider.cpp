/*
 * Keeps the car shop's packs, replaced whole by InitJson, and hands them out singly by id or
 * together as a row list.
 */
#include "data/config/CarShopDataProvider.h"

std::unique_ptr<CarShopDataProvider> CarShopDataProvider::m_Manager;

CarShopDataProvider& CarShopDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void CarShopDataProvider::InitJson(const IdMap<CarShop>& map)
{
    _Datas = map;
}

std::shared_ptr<CarShop> CarShopDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

RowList<CarShop> CarShopDataProvider::GetDatas() const
{
    return AllRows(_Datas);
}
