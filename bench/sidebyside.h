// Two sides timed in turns, the bare Qt program and Pageloom, the order alternating each
// round so that a busy machine weighs on both alike; reports means, medians and ratios.
// The two sides of one round are a pair: the median of the pairs' ratios stands against
// the drift of a busy machine better than a ratio of two medians.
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

    // prefix + "bare_ms", "pageloom_ms" (medians), "ratio" (of the means) and
    // "paired_ratio" (the median of the rounds' ratios).
    void report(benchmark::State& state, const std::string& prefix = {}) const {
        const size_t rounds = std::min(m_seconds[Bare].size(), m_seconds[Pageloom].size());
        if (rounds == 0) return;
        std::vector<double> ratios;
        for (size_t i = 0; i < rounds; ++i)
            ratios.push_back(m_seconds[Pageloom][i] / m_seconds[Bare][i]);
        state.counters[prefix + "bare_ms"] = median(m_seconds[Bare]) * 1e3;
        state.counters[prefix + "pageloom_ms"] = median(m_seconds[Pageloom]) * 1e3;
        state.counters[prefix + "ratio"] = mean(m_seconds[Pageloom]) / mean(m_seconds[Bare]);
        state.counters[prefix + "paired_ratio"] = median(ratios);
    }

  private:
    static double mean(const std::vector<double>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    }
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::vector<double> m_seconds[2];
};
