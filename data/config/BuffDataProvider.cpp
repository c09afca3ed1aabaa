/*
 * Keeps the buff table that InitJson replaces whole, and answers lookups by id; an unknown id
 * gives an empty name rather than an error.
 */
#include "data/config/BuffDataProvider.h"

std::unique_ptr<BuffDataProvider> BuffDataProvider::m_Manager;

BuffDataProvider& BuffDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void BuffDataProvider::InitJson(const IdMap<Buff>& map)
{
    _Datas = map;
}

std::shared_ptr<Buff> BuffDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

std::string BuffDataProvider::GetNameById(int32_t id) const
{
    return NameOrEmpty(GetDataById(id));
}
