/*
 * Keeps the achievement table together with the distinct kinds found in it, so asking whether a
 * kind exists needs no scan of the rows.
 */
#include "data/config/ChengJiuDataProvider.h"

std::unique_ptr<ChengJiuDataProvider> ChengJiuDataProvider::m_Manager;

ChengJiuDataProvider& ChengJiuDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void ChengJiuDataProvider::InitJson(const IdMap<Chengjius>& map)
{
    // Gathered from the incoming map, then stored with it, so _Types always matches _Datas after a
    // load.
    std::vector<int32_t> types;
    for (const auto& [id, row] : map) {
        if (row) {
            AddOnce(types, row->Type);
        }
    }
    _Datas = map;
    _Types = std::move(types);
}

std::shared_ptr<Chengjius> ChengJiuDataProvider::GetDataById(int32_t id) const
{
    return _Datas.Get(id);
}

bool ChengJiuDataProvider::IsContainsType(int32_t type) const
{
    return ListContains(_Types, type);
}

RowList<Chengjius> ChengJiuDataProvider::GetDatas() const
{
    return AllRows(_Datas);
}

int32_t ChengJiuDataProvider::GetCount() const
{
    // Counts achievements, not kinds.
    return static_cast<int32_t>(_Datas.size());
}
