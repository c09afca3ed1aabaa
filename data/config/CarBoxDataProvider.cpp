/*
 * Keeps the car-box levels, with the level itself as the key, and works out which cars a level-up
 * adds.
 */
#include "data/config/CarBoxDataProvider.h"

#include <stdexcept>

#include <fmt/format.h>

std::unique_ptr<CarBoxDataProvider> CarBoxDataProvider::m_Manager;

CarBoxDataProvider& CarBoxDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void CarBoxDataProvider::InitJson(const IdMap<Carbox>& map)
{
    _Datas = map;
}

std::shared_ptr<Carbox> CarBoxDataProvider::GetDataByLv(int32_t lv) const
{
    return _Datas.Get(lv);
}

int32_t CarBoxDataProvider::GetMaxLv() const
{
    // Equals the top level only while the keys run from 1 without gaps.
    return static_cast<int32_t>(_Datas.size());
}

std::vector<int32_t> CarBoxDataProvider::GetAddIds(int32_t lv) const
{
    const auto current = GetDataByLv(lv);
    // The test keeps lv + 1 from overflowing; the message below adds 1LL for the same reason.
    const auto next = lv < INT32_MAX ? GetDataByLv(lv + 1) : nullptr;
    if (!current || !next) {
        throw std::out_of_range(fmt::format("car-box levels {} and {} must both exist", lv, lv + 1LL));
    }
    std::vector<int32_t> added;
    for (const int32_t id : next->Cars) {
        // With cars 1, 2 at this level and 2, 3, 1, 4 at the next, the result is 3, 4. Cars the
        // next level drops are not reported.
        if (!ListContains(current->Cars, id)) {
            added.push_back(id);
        }
    }
    return added;
}
