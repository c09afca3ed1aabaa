// Stand-in for libFuzzer when the compiler has none: feeds the target the files
// named on the command line, then random and mutated inputs for a bounded time.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target linked with this driver; C linkage gives every target the same symbol
// name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    double seconds = 3.0;
    uint64_t seed = 12345;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        // The 10 is the length of "--seconds=". Text that is not a number reads as 0, which leaves
        // just the replay of the named files.
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            seconds = std::atof(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--seed=", 7) == 0) {
            seed = std::strtoull(argv[i] + 7, nullptr, 10);
        } else {
            std::ifstream in(argv[i], std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& input : corpus) {
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // The same seed and files give the same sequence of inputs; how far the run gets along it
    // depends on the machine's speed.
    std::mt19937_64 rng(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    uint64_t runs = 0;
    std::vector<uint8_t> buf;
    while (std::chrono::steady_clock::now() < deadline) {
        // The empty check comes first, as it also guards the modulo by corpus.size() below.
        if (!corpus.empty() && rng() % 2 == 0) {
            buf = corpus[rng() % corpus.size()];
            // Overwrites 1 to 8 randomly chosen positions; the same position may come up twice.
            const size_t flips = 1 + rng() % 8;
            for (size_t f = 0; f < flips && !buf.empty(); ++f) {
                buf[rng() % buf.size()] = static_cast<uint8_t>(rng());
            }
            if (rng() % 4 == 0 && !buf.empty()) {
                // The new length is 0 to size - 1, so this always shortens the input.
                buf.resize(rng() % buf.size());
            }
        } else {
            buf.resize(rng() % 512);
            for (auto& b : buf) {
                b = static_cast<uint8_t>(rng());
            }
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
        ++runs;
    }
    std::printf("fuzz driver: %llu runs, seed %llu\n", static_cast<unsigned long long>(runs),
                static_cast<unsigned long long>(seed));
    return 0;
}
