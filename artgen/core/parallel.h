#pragma once
// Running independent pieces of work on a few threads.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace artgen {

// Calls work(i) once for every i in [0, count), on up to `threads` threads.
// `work` must not throw (catch inside and record the failure).
inline void parallelFor(size_t count, int threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  const size_t extra = threads > 1 ? std::min<size_t>(threads - 1, count) : 0;
  std::vector<std::thread> pool;
  for (size_t t = 0; t < extra; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
}

// The default number of threads: every core.
inline int defaultThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : static_cast<int>(n);
}

}  // namespace artgen
