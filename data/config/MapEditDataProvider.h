#pragma once

#include <memory>
#include <optional>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The park layouts (MapEdit), by id and by the number of cars their park level holds.
// Filled after MapEditGroupDataProvider, whose rows it reads.
class MapEditDataProvider {
public:
    static std::unique_ptr<MapEditDataProvider> m_Manager;
    static MapEditDataProvider& GetInstance();

    IdMap<MapEdit> _Datas;
    ConfigMap<int32_t, RowList<MapEdit>> _DatasBycarId;

    // Every layout's MapGroup must name a loaded park level; otherwise throws ConfigError and
    // keeps the previous table.
    void InitJson(const IdMap<MapEdit>& map);
    std::shared_ptr<MapEdit> GetDataById(int32_t id) const;
    // A new list of the layouts whose park level holds carnum cars, or none.
    std::optional<RowList<MapEdit>> GetDatasByCarNum(int32_t carnum) const;
};
