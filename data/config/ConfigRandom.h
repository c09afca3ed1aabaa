#pragma once

#include <cstdint>
#include <functional>

// The random draws of the configuration layer, replaceable so that tests are deterministic.
namespace ConfigRandom {

// A whole number from min to maxExclusive - 1, drawn uniformly; min when the range is empty.
int32_t Range(int32_t min, int32_t maxExclusive);

// Replaces the draw; an empty function restores the default generator.
void SetSource(std::function<int32_t(int32_t min, int32_t maxExclusive)> source);

}  // namespace ConfigRandom
