#pragma once

#include <cstdint>
#include <vector>

// A cost or a reward of one item (10001 gold, 10002 diamond).
struct MoneyNumData {
    int32_t id = 0;
    int32_t num = 0;
    int32_t addNum = 0;

    MoneyNumData() = default;
    MoneyNumData(int32_t id, int32_t num) : id(id), num(num) {}
    // An [item id, amount] pair of the constants; a shorter list gives (0, 0).
    explicit MoneyNumData(const std::vector<int32_t>& pair)
    {
        if (pair.size() >= 2) {
            id = pair[0];
            num = pair[1];
        }
    }

    bool operator==(const MoneyNumData&) const = default;
};
