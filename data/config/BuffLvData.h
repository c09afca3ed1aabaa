#pragma once

#include <cstdint>

// A buff id with a level.
struct BuffLvData {
    int32_t Id = 0;
    int32_t Lv = 0;

    BuffLvData() = default;
    BuffLvData(int32_t id, int32_t lv) : Id(id), Lv(lv) {}

    bool operator==(const BuffLvData&) const = default;
};
