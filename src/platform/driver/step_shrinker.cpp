/*
 * Cuts the steps after the kept ones into chunks and replays the list with one chunk left out at a
 * time. When the failure survives, the shorter list becomes the new start; when no chunk can go,
 * the chunks get smaller, down to single steps.
 */
#include "platform/driver/step_shrinker.h"

#include <algorithm>

namespace lf {

ShrinkResult shrinkSteps(const std::vector<std::string>& steps,
                         const std::function<bool(const std::vector<std::string>&)>& stillFails,
                         const ShrinkBudget& budget, std::size_t keep) {
  ShrinkResult result;
  keep = std::min(keep, steps.size());
  const std::vector<std::string> kept(steps.begin(), steps.begin() + std::ptrdiff_t(keep));
  std::vector<std::string> rest(steps.begin() + std::ptrdiff_t(keep), steps.end());
  const auto until = std::chrono::steady_clock::now() + budget.time;
  auto withKept = [&kept](const std::vector<std::string>& part) {
    std::vector<std::string> all = kept;
    all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  auto spent = [&] { return result.replays >= budget.replays || std::chrono::steady_clock::now() >= until; };

  std::size_t parts = 2;
  while (!rest.empty()) {
    parts = std::min(parts, rest.size());
    // Rounded up, so the last parts may be empty: 5 steps in 4 parts give chunks of 2, 2 and 1,
    // and the fourth is skipped below.
    const std::size_t chunk = (rest.size() + parts - 1) / parts;
    bool removed = false;
    // Chunks from the start first: the steps just before the failure are
    // the likeliest to matter, early ones the likeliest to go.
    for (std::size_t i = 0; i < parts && !removed; ++i) {
      if (spent()) {
        result.exhausted = true;
        result.steps = withKept(rest);
        return result;
      }
      const std::size_t from = i * chunk, to = std::min(rest.size(), from + chunk);
      if (from >= to) continue;
      std::vector<std::string> candidate(rest.begin(), rest.begin() + std::ptrdiff_t(from));
      candidate.insert(candidate.end(), rest.begin() + std::ptrdiff_t(to), rest.end());
      ++result.replays;
      if (stillFails(withKept(candidate))) {
        rest = std::move(candidate);
        // One part fewer keeps the chunk size: 12 steps in 4 parts lose 3, leaving 9 in 3 parts.
        parts = std::max<std::size_t>(parts - 1, 2);
        removed = true;
      }
    }
    if (removed) continue;
    if (parts >= rest.size()) break;  // no single step can go
    parts = std::min(rest.size(), parts * 2);
  }
  result.steps = withKept(rest);
  return result;
}

}  // namespace lf
