#pragma once

#include <memory>

#include "data/config/CarShopDataProvider.h"
#include "data/config/ConfigRows.h"

// The car atlas: the whole collection (no shop row) or one shop's cars as a preview.
struct IUICarAtlasData {
    IUICarAtlasData() = default;
    explicit IUICarAtlasData(int carShopId) : carShopConf(CarShopDataProvider::GetInstance().GetDataById(carShopId)) {}
    std::shared_ptr<CarShop> carShopConf;
};
