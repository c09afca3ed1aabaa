#pragma once

#include <cstdint>

// The tab of the shop.
enum class UIShopType : int32_t { unkown = 0, FreeShop = 1, GoldShop = 2 };

// The show data of the shop: the tab it opens on.
struct UIShopData {
    UIShopType type = UIShopType::unkown;
};
