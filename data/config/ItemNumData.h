#pragma once

#include <cstdint>

// An item id with an amount.
struct ItemNumData {
    int32_t id = 0;
    int32_t num = 0;

    ItemNumData() = default;
    ItemNumData(int32_t id, int32_t num) : id(id), num(num) {}

    bool operator==(const ItemNumData&) const = default;
};
