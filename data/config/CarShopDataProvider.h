#pragma once

#include <memory>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The car packs of the car shop (CarShop), by id.
class CarShopDataProvider {
public:
    static std::unique_ptr<CarShopDataProvider> m_Manager;
    static CarShopDataProvider& GetInstance();

    IdMap<CarShop> _Datas;

    void InitJson(const IdMap<CarShop>& map);
    std::shared_ptr<CarShop> GetDataById(int32_t id) const;
    RowList<CarShop> GetDatas() const;
};
