#pragma once

#include <memory>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The shop offers (Shop), by id and per shop page.
class ShopDataProvider {
public:
    static std::unique_ptr<ShopDataProvider> m_Manager;
    static ShopDataProvider& GetInstance();

    IdMap<Shop> _Datas;
    ConfigMap<int32_t, RowList<Shop>> _belongDatas;

    void InitJson(const IdMap<Shop>& map);
    std::shared_ptr<Shop> GetDataById(int32_t id) const;
    // The provider's own list of one shop page, or null when the page has no offers.
    const RowList<Shop>* GetDatasByBelong(int32_t belong) const;
    RowList<Shop> GetDatas() const;
};
