#pragma once

#include <memory>
#include <string>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The stages (Maps), by id.
class MapDataProvider {
public:
    static std::unique_ptr<MapDataProvider> m_Manager;
    static MapDataProvider& GetInstance();

    IdMap<Maps> _Datas;

    void InitJson(const IdMap<Maps>& map);
    std::shared_ptr<Maps> GetDataById(int32_t id) const;
    // The stage's display name, or the empty text when there is no such stage.
    std::string GetNameById(int32_t id) const;
    RowList<Maps> GetDatas() const;
};
