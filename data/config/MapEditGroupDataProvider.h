/*
 * Declares the store of park levels, which has to be filled before MapEditDataProvider::InitJson
 * resolves the group of each layout.
 */
#pragma once

#include <memory>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The park levels (MapEditGroup), by id.
class MapEditGroupDataProvider {
public:
    static std::unique_ptr<MapEditGroupDataProvider> m_Manager;
    static MapEditGroupDataProvider& GetInstance();

    IdMap<MapEditGroup> _Datas;

    void InitJson(const IdMap<MapEditGroup>& map);
    std::shared_ptr<MapEditGroup> GetData(int32_t id) const;
};
