/*
 * Maps one stream of 32-bit draws to floats and bounded integers. Each result goes through
 * NextUInt, which prefers an installed source to the engine, so a substitute source fixes them
 * all.
 */
#include "engine/Random.h"

#include "engine/World.h"

namespace engine {

void Random::Seed(std::uint32_t seed)
{
    engine_.seed(seed);
    // Seeding also drops a custom source, so SetSource must come after Seed.
    source_ = nullptr;
}

std::uint32_t Random::NextUInt() { return source_ ? source_() : static_cast<std::uint32_t>(engine_()); }

float Random::Value()
{
    // 24 bits give every float step of [0, 1] and 1 itself.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Keeping the high 32 bits scales the draw into the span: with span 10, a draw of 0x80000000
    // gives 5. The span is below 2^32, so the product fits in 64 bits.
    const std::uint64_t draw = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Current()
{
    if (World* w = World::Current()) {
        return w->GetRandom();
    }
    static Random fallback;
    return fallback;
}

}  // namespace engine
