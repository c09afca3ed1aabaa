/*
 * Hands out whole numbers through one replaceable function object; while it is empty, draws come
 * from a generator seeded on first use.
 */
#include "data/config/ConfigRandom.h"

#include <random>

namespace ConfigRandom {

namespace {

std::function<int32_t(int32_t, int32_t)>& Source()
{
    static std::function<int32_t(int32_t, int32_t)> source;
    return source;
}

int32_t DefaultDraw(int32_t min, int32_t maxExclusive)
{
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both ends, hence the minus 1: Range(3, 6) yields 3, 4 or 5.
    return std::uniform_int_distribution<int32_t>(min, maxExclusive - 1)(generator);
}

}  // namespace

int32_t Range(int32_t min, int32_t maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    return Source() ? Source()(min, maxExclusive) : DefaultDraw(min, maxExclusive);
}

void SetSource(std::function<int32_t(int32_t, int32_t)> source)
{
    Source() = std::move(source);
}

}  // namespace ConfigRandom
