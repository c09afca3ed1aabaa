#pragma once

// Random numbers of the engine. The world holds one generator; tests seed it or give it
// their own source so that every draw is known:
//
//     engine::Random::Current().Range(0, 10);        // int in [0, 10)
//     engine::Random::Current().Range(0.0f, 1.0f);   // float in [0, 1]
//     world.GetRandom().Seed(42);
//     world.GetRandom().SetSource([] { return 7u; });

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed);
    // Draws come from source (32 random bits per call) instead of the generator.
    void SetSource(std::function<std::uint32_t()> source) { source_ = std::move(source); }

    std::uint32_t NextUInt();
    // In [0, 1].
    float Value();
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // In [min, max].
    float Range(float min, float max);

    // The current world's generator (a process-wide one outside any world).
    static Random& Current();

private:
    std::mt19937 engine_;
    std::function<std::uint32_t()> source_;
};

}  // namespace engine
