#pragma once

// Times several operations side by side inside one benchmark run, so the figures the
// benchmarks compare (codec decode against encode, the configuration load against a bare
// parse, a frame step against a plain loop) come from the same machine state. The
// operations take turns, one round of each at a time, and the median round counts; a ratio
// is the median of the ratios of rounds timed back to back, so a busy spell on a shared
// machine weighs on both sides of it alike.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bench_support {

inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    return values[middle];
}

// One operation of a side-by-side timing: `calls` calls make a round; `afterRound` runs
// between rounds, outside the time (to let go of what the calls made).
struct TimedOp {
    std::function<void()> op;
    int calls = 1;
    std::function<void()> afterRound = [] {};
};

// Nanoseconds per call of each operation in each round: result[op][round].
inline std::vector<std::vector<double>> AlternatingRounds(const std::vector<TimedOp>& ops, int rounds)
{
    std::vector<std::vector<double>> perCall(ops.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < ops.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            for (int c = 0; c < ops[i].calls; ++c) {
                ops[i].op();
            }
            const auto end = std::chrono::steady_clock::now();
            perCall[i].push_back(std::chrono::duration<double, std::nano>(end - begin).count() / ops[i].calls);
            ops[i].afterRound();
        }
    }
    return perCall;
}

// The median over the rounds of a[round] / b[round].
inline double MedianRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    for (size_t r = 0; r < a.size() && r < b.size(); ++r) {
        ratios.push_back(a[r] / b[r]);
    }
    return Median(std::move(ratios));
}

// Nanoseconds per call of `op` alone: the median of `rounds` rounds of `calls` calls each.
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
    return Median(std::move(perCall));
}

template <typename Op>
double MedianNanos(Op&& op, int rounds, int calls)
{
    return MedianNanos(std::forward<Op>(op), rounds, calls, [] {});
}

}  // namespace bench_support
