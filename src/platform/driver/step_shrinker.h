#pragma once
// Shortens a list of steps that makes a failure happen: delta debugging
// (ddmin over complements) removes ever smaller chunks for as long as the
// failure still happens without them, within a budget of replays. What it
// returns still fails (it is the list given when nothing could be removed).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace lf {

struct ShrinkBudget {
  int replays = 60;                // replays of a candidate at most
  std::chrono::seconds time{180};  // wall time at most
};

struct ShrinkResult {
  std::vector<std::string> steps;  // the shortest list found that still fails
  int replays = 0;                 // candidates tried
  bool exhausted = false;          // the budget ran out before no chunk could go
};

// `stillFails` replays a candidate from a fresh start and says whether the
// same failure came back. The first `keep` steps (a seed, a clock) stay.
ShrinkResult shrinkSteps(const std::vector<std::string>& steps,
                         const std::function<bool(const std::vector<std::string>&)>& stillFails,
                         const ShrinkBudget& budget = {}, std::size_t keep = 0);

}  // namespace lf
