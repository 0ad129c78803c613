// Two sides timed in turns, the bare Qt program and Pageloom, the order alternating each
// round so that a busy machine weighs on both alike; reports means, medians and ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

class SideBySide {
public:
    enum Side { Bare = 0, Pageloom = 1 };

    // The side that goes k-th (0 or 1) in the given round.
    static Side side(qint64 round, int k) { return Side((round + k) % 2); }
    void add(Side side, double seconds) { m_seconds[side].push_back(seconds); }

    // prefix + "bare_ms", "pageloom_ms", "ratio" (of the means) and "median_ratio".
    void report(benchmark::State& state, const std::string& prefix = {}) const {
        if (m_seconds[Bare].empty() || m_seconds[Pageloom].empty()) return;
        state.counters[prefix + "bare_ms"] = mean(Bare) * 1e3;
        state.counters[prefix + "pageloom_ms"] = mean(Pageloom) * 1e3;
        state.counters[prefix + "ratio"] = mean(Pageloom) / mean(Bare);
        state.counters[prefix + "median_ratio"] = median(Pageloom) / median(Bare);
    }

private:
    double mean(Side s) const {
        const std::vector<double>& v = m_seconds[s];
        return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    }
    double median(Side s) const {
        std::vector<double> v = m_seconds[s];
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::vector<double> m_seconds[2];
};
