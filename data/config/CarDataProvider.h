#pragma once

#include <vector>

#include <memory>
#include <string>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The car templates (Cars), by id.
class CarDataProvider {
public:
    static std::unique_ptr<CarDataProvider> m_Manager;
    static CarDataProvider& GetInstance();

    IdMap<Cars> _Datas;

    void InitJson(const IdMap<Cars>& map);
    std::shared_ptr<Cars> GetDataById(int32_t id) const;
    // The car's display name, or the empty text when there is no such car.
    std::string GetNameById(int32_t id) const;
    // The row of a car drawn from ids by the weighted pick over their Weight; ids without a
    // row or with no weight take no part; none when no id takes part. Defined beside the
    // weighted pick (RandomWeightTools), which lives in the app layer.
    std::shared_ptr<Cars> GetRandomCar(const std::vector<int32_t>& ids) const;
};
