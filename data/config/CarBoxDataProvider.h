#pragma once

#include <memory>
#include <vector>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The levels of the car-box shop (Carbox), keyed by level.
class CarBoxDataProvider {
public:
    static std::unique_ptr<CarBoxDataProvider> m_Manager;
    static CarBoxDataProvider& GetInstance();

    IdMap<Carbox> _Datas;

    void InitJson(const IdMap<Carbox>& map);
    std::shared_ptr<Carbox> GetDataByLv(int32_t lv) const;
    // The number of levels.
    int32_t GetMaxLv() const;
    // The car ids of level lv + 1 that level lv lacks, in the order of level lv + 1. Both levels
    // must exist (std::out_of_range otherwise).
    std::vector<int32_t> GetAddIds(int32_t lv) const;
};
