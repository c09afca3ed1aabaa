/*
 * Keeps the car table that InitJson replaces whole, and looks up rows and names by id; an unknown
 * id gives an empty name.
 */
#include "data/config/CarDataProvider.h"

std::unique_ptr<CarDataProvider> CarDataProvider::m_Manager;

CarDataProvider& CarDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void CarDataProvider::InitJson(const IdMap<Cars>& map)
{
    _Datas = map;
}

std::shared_ptr<Cars> CarDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

std::string CarDataProvider::GetNameById(int32_t id) const
{
    return NameOrEmpty(GetDataById(id));
}
