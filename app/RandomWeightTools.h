#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/ConfigMap.h"

struct ItemNumData;

// A weighted random pick of an id. The maps are refilled by every pick; main thread only.
class RandomWeightTools {
public:
    // One of the cars (template ids) by their configured Weight; cars without a row or
    // with no weight take no part. 0 when none takes part.
    static int32_t GetRandomId(const std::vector<int32_t>& ids);
    // The same over (id, amount) pairs with the amount as weight.
    static int32_t GetRandomId(const std::vector<ItemNumData>& items);

    static inline ConfigMap<std::string, int32_t> weightDict;
    static inline ConfigMap<std::string, int32_t> weightSectionDict;

private:
    static int32_t Pick();
};
