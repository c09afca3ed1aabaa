#pragma once

#include <string>
#include <utility>

#include "app/Delegates.h"

// The power refill "IUICarBuyPower": the car, what runs after a watched advert, and the
// advert placement.
struct IUICarBuyPowerData {
    IUICarBuyPowerData() = default;
    IUICarBuyPowerData(int id, VoidDelegate f, std::string placement) : carId(id), func(std::move(f)), name(std::move(placement)) {}
    int carId = 0;
    VoidDelegate func;  // the opener's refill, run after a watched advert
    std::string name;   // the advert placement
};
