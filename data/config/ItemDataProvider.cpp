/*
 * Keeps the item table and answers lookups from it. InitJson replaces the whole table, and the
 * text getters go through GetDataById, so an unknown id and a null row look alike to their
 * callers.
 */
#include "data/config/ItemDataProvider.h"

std::unique_ptr<ItemDataProvider> ItemDataProvider::Manager;

ItemDataProvider& ItemDataProvider::GetInstance()
{
    return ProviderInstance(Manager);
}

void ItemDataProvider::InitJson(const IdMap<Item>& map)
{
    _Datas = map;
}

std::shared_ptr<Item> ItemDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

std::string ItemDataProvider::GetIcon(int32_t id) const
{
    const auto row = GetDataById(id);
    return row ? row->Icon : std::string();
}

std::string ItemDataProvider::GetName(int32_t id) const
{
    const auto row = GetDataById(id);
    return row ? row->Name : std::string();
}
