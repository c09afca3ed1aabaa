#pragma once

#include <cstdint>

namespace CommonEnum {

// The reward state of a daily task or an achievement. The numbers are the game's, not the
// order of declaration.
enum class RewardType : int32_t { canGet = 1, noCanGet = 2, complete = 3 };

}  // namespace CommonEnum
