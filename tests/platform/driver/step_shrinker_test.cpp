// The shrinker of random play's failures, against planted faults: each
// fault fails on a certain sequence of steps hidden among many others, and
// the shrinker must come down to that sequence (or close to it) within its
// budget, and return a list that still fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/driver/step_shrinker.h"

namespace lf {
namespace {

// True when `needles` appear in `steps` in that order (others may lie between).
bool inOrder(const std::vector<std::string>& steps, const std::vector<std::string>& needles) {
  auto at = steps.begin();
  for (const std::string& n : needles) {
    at = std::find(at, steps.end(), n);
    if (at == steps.end()) return false;
    ++at;
  }
  return true;
}

// `count` random steps with `needles` scattered among them in order.
std::vector<std::string> haystack(int count, const std::vector<std::string>& needles, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> steps;
  for (int i = 0; i < count; ++i) steps.push_back("tap-at " + std::to_string(random() % 1000) + " 5");
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < needles.size(); ++i) places.push_back(random() % steps.size());
  std::sort(places.begin(), places.end());
  for (std::size_t i = needles.size(); i-- > 0;) steps.insert(steps.begin() + std::ptrdiff_t(places[i]), needles[i]);
  return steps;
}

struct PlantedFault {
  const char* what;
  int steps;
  std::vector<std::string> needles;
  std::size_t longest;  // the shrunk list may be at most this long
};

TEST(StepShrinker, FindsTheFewStepsAPlantedFaultNeedsAmongMany) {
  const std::vector<PlantedFault> faults = {
      {"one step", 400, {"key back"}, 1},
      {"two steps in order", 400, {"tap BotonDressUp", "key back"}, 2},
      {"three steps far apart", 2000, {"type \"../x\"", "key enter", "wait 0.7"}, 3},
      {"a step that must come twice", 300, {"key back", "key back"}, 2},
  };
  for (const PlantedFault& f : faults) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(f.what) + ", seed " + std::to_string(seed));
      std::vector<std::string> steps = haystack(f.steps, f.needles, seed);
      auto fails = [&](const std::vector<std::string>& candidate) { return inOrder(candidate, f.needles); };
      ASSERT_TRUE(fails(steps));
      ShrinkResult r = shrinkSteps(steps, fails, {200, std::chrono::seconds(60)});
      EXPECT_TRUE(fails(r.steps)) << "the shrunk list no longer fails";
      EXPECT_LE(r.steps.size(), f.longest);
      EXPECT_LE(r.replays, 200);
    }
  }
}

TEST(StepShrinker, KeepsTheLeadingStepsAndStopsAtItsBudget) {
  std::vector<std::string> steps = haystack(500, {"key back", "key enter"}, 7);
  steps.insert(steps.begin(), {"seed 3", "clock 2026-06-01 12:00:00"});
  int replays = 0;
  auto fails = [&](const std::vector<std::string>& candidate) {
    ++replays;
    EXPECT_EQ(candidate[0], "seed 3");
    EXPECT_EQ(candidate[1], "clock 2026-06-01 12:00:00");
    return inOrder(candidate, {"key back", "key enter"});
  };
  ShrinkResult full = shrinkSteps(steps, fails, {}, 2);
  EXPECT_EQ(full.steps, (std::vector<std::string>{"seed 3", "clock 2026-06-01 12:00:00", "key back", "key enter"}));
  EXPECT_FALSE(full.exhausted);

  replays = 0;
  ShrinkResult cut = shrinkSteps(steps, fails, {5, std::chrono::seconds(60)}, 2);
  EXPECT_EQ(replays, 5);
  EXPECT_TRUE(cut.exhausted);
  EXPECT_TRUE(inOrder(cut.steps, {"key back", "key enter"})) << "what it returns must still fail";
  EXPECT_LT(cut.steps.size(), steps.size());
}

TEST(StepShrinker, AFailureThatNeedsEveryStepKeepsThemAll) {
  const std::vector<std::string> steps = {"a", "b", "c", "d", "e"};
  ShrinkResult r = shrinkSteps(steps, [&](const std::vector<std::string>& c) { return c == steps; });
  EXPECT_EQ(r.steps, steps);
  EXPECT_FALSE(r.exhausted);
}

}  // namespace
}  // namespace lf
