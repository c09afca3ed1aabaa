#pragma once

#include <cstdint>

// Which shop the car shop opens on; every opener passes unkown (shop 1).
enum class IUICarShopType : int32_t { unkown = 0, One = 1, Two = 2 };

struct IUICarShopData {
    int32_t curType = 0;
    bool isShowGuide = false;  // the car-shop tutorial step is under way
};
