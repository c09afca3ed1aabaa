#pragma once

// Times several operations side by side inside one benchmark run, so the figures the
// benchmarks compare (codec decode against encode, the configuration load against a bare
// parse, a frame step against a plain loop) come from the same machine state. Each
// operation is timed in alternating rounds and the median round counts.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace bench_support {

// Nanoseconds per call of `op`: the median of `rounds` rounds of `calls` calls each;
// `afterRound` runs between rounds, outside the time (to let go of what the calls made).
template <typename Op, typename AfterRound>
double MedianNanos(Op&& op, int rounds, int calls, AfterRound&& afterRound)
{
    std::vector<double> perCall;
    perCall.reserve(static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            op();
        }
        const auto end = std::chrono::steady_clock::now();
        perCall.push_back(std::chrono::duration<double, std::nano>(end - begin).count() / calls);
        afterRound();
    }
    std::nth_element(perCall.begin(), perCall.begin() + rounds / 2, perCall.end());
    return perCall[static_cast<size_t>(rounds / 2)];
}

template <typename Op>
double MedianNanos(Op&& op, int rounds, int calls)
{
    return MedianNanos(std::forward<Op>(op), rounds, calls, [] {});
}

}  // namespace bench_support
