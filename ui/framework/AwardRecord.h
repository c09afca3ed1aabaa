#pragma once

#include <cstdint>

// The reward record of the server's answers. The generated entity is used once it is part of
// the build; until then a record of the two fields the award display reads stands in.
#if __has_include("data/entities/GDAward.h")
#include "data/entities/GDAward.h"
#else
class GDAward {
public:
    int32_t ItemId{};
    int64_t ItemCount{};
};
#endif
