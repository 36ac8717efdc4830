#pragma once
// A measurement paired with its baseline in one run: the two sides take turns,
// a batch of calls each, round after round, so a busy machine slows both
// alike. Reported per call: min and median of each side over the rounds, and
// the ratio ours / baseline of the mins and of the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace lf::bench {

struct PairedOptions {
  int rounds = 21;
  double batchSeconds = 0.03;  // least time a side runs in each round
};

namespace detail {

inline double secondsOf(const std::function<void()>& call, std::int64_t calls) {
  auto start = std::chrono::steady_clock::now();
  for (std::int64_t i = 0; i < calls; ++i) call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Calls a batch needs to last `seconds`, from a first call and doubling.
inline std::int64_t callsFor(const std::function<void()>& call, double seconds) {
  std::int64_t calls = 1;
  while (calls < (std::int64_t(1) << 30)) {
    double took = secondsOf(call, calls);
    if (took >= seconds) break;
    if (took > seconds / 16)
      return std::max<std::int64_t>(calls, static_cast<std::int64_t>(calls * seconds / took) + 1);
    calls *= 2;
  }
  return calls;
}

}  // namespace detail

// Runs the pair inside one benchmark iteration (register it with
// ->Iterations(1)) and sets the counters ours_min_us, ours_median_us,
// base_min_us, base_median_us, ratio_min and ratio_median.
inline void runPaired(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& baseline,
                      PairedOptions options = {}) {
  std::vector<double> oursTimes, baseTimes, ratios;
  for (auto _ : state) {
    const std::int64_t oursCalls = detail::callsFor(ours, options.batchSeconds);
    const std::int64_t baseCalls = detail::callsFor(baseline, options.batchSeconds);
    for (int round = 0; round < options.rounds; ++round) {
      // Alternate which side goes first, so neither always runs on a warm cache.
      double o = 0, b = 0;
      if (round % 2 == 0) {
        o = detail::secondsOf(ours, oursCalls) / static_cast<double>(oursCalls);
        b = detail::secondsOf(baseline, baseCalls) / static_cast<double>(baseCalls);
      } else {
        b = detail::secondsOf(baseline, baseCalls) / static_cast<double>(baseCalls);
        o = detail::secondsOf(ours, oursCalls) / static_cast<double>(oursCalls);
      }
      oursTimes.push_back(o);
      baseTimes.push_back(b);
      ratios.push_back(o / b);
    }
  }
  const double oursMin = *std::min_element(oursTimes.begin(), oursTimes.end());
  const double baseMin = *std::min_element(baseTimes.begin(), baseTimes.end());
  state.counters["ours_min_us"] = oursMin * 1e6;
  state.counters["ours_median_us"] = detail::median(oursTimes) * 1e6;
  state.counters["base_min_us"] = baseMin * 1e6;
  state.counters["base_median_us"] = detail::median(baseTimes) * 1e6;
  state.counters["ratio_min"] = oursMin / baseMin;
  state.counters["ratio_median"] = detail::median(ratios);
}

}  // namespace lf::bench
