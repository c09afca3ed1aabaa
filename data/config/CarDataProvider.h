#pragma once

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
};
