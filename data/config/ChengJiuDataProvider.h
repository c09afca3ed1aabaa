/*
 * Pairs an achievement table with a list of its kinds, both filled by InitJson.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The achievements (Chengjius), by id, with the achievement kinds in use.
class ChengJiuDataProvider {
public:
    static std::unique_ptr<ChengJiuDataProvider> m_Manager;
    static ChengJiuDataProvider& GetInstance();

    IdMap<Chengjius> _Datas;
    // Each Type once, in order of first appearance; derived from _Datas, so changing one alone
    // breaks IsContainsType.
    std::vector<int32_t> _Types;

    void InitJson(const IdMap<Chengjius>& map);
    std::shared_ptr<Chengjius> GetDataById(int32_t id) const;
    bool IsContainsType(int32_t type) const;
    RowList<Chengjius> GetDatas() const;
    int32_t GetCount() const;
};
