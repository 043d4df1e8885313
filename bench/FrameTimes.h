// The times of the timed frames of a benchmark: each one reported to the benchmark, the worst and the 99.9th
// percentile kept for its counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "LevelSession.h"

namespace bench {

class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state_(state) {
        times_.reserve(static_cast<std::size_t>(state.max_iterations));
    }

    // Steps one frame of the session, timed as the iteration's time.
    void step(LevelSession& s) {
        const auto t0 = std::chrono::steady_clock::now();
        s.step();
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        worst_ = std::max(worst_, dt);
        times_.push_back(dt);
        state_.SetIterationTime(dt);
    }

    // The worst frame and the 99.9th percentile as counters, in microseconds. The worst frame on a shared
    // machine is often the process losing its core for a tick; the percentile says what the game itself costs
    // at its worst.
    void report() {
        state_.counters["worstFrameUs"] = worst_ * 1e6;
        state_.counters["p999FrameUs"] = p999(times_) * 1e6;
    }

    static double p999(std::vector<double>& times) {
        if (times.empty()) return 0;
        auto at = times.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(times.size() - 1) * 0.999);
        std::nth_element(times.begin(), at, times.end());
        return *at;
    }

private:
    benchmark::State& state_;
    std::vector<double> times_;
    double worst_ = 0;
};

}  // namespace bench
