// The 24-hour waits: the ready test in whole milliseconds, the time-left
// text, and stored stamps that are not numbers.

#include "economy/reward_clock.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Pins the rules of the waits with fixed stamps and no scene. All times are ticks, 10,000 to a
// millisecond, so a day is 864,000,000,000 of them. The first test covers when a wait ends, the
// second the text and seconds shown meanwhile, the third how a stored stamp becomes a number
// again.
constexpr std::uint64_t kMs = 10'000;  // ticks
const std::uint64_t kStamp = std::uint64_t(ticksFromDate({2025, 3, 1, 10, 0, 0}));
const std::uint64_t kDay = 86'400'000 * kMs;

// Elapsed time is cut to whole milliseconds and must exceed 86,400,000. With kMs - 1 extra ticks
// it is still 86,400,000, so not ready; one full kMs makes 86,400,001.
TEST(RewardClock, ReadyOnlyStrictlyAfterTwentyFourHours) {
  struct Case {
    const char* what;
    std::uint64_t stamp, now;
    bool ready;
  } cases[] = {
      {"a stamp of 0 (never opened)", 0, kStamp, true},
      {"just opened", kStamp, kStamp, false},
      {"one millisecond short", kStamp, kStamp + kDay - kMs, false},
      {"exactly 24 hours", kStamp, kStamp + kDay, false},
      {"24 hours and a part of a millisecond", kStamp, kStamp + kDay + kMs - 1, false},
      {"one millisecond after 24 hours", kStamp, kStamp + kDay + kMs, true},
      {"days later", kStamp, kStamp + 3 * kDay, true},
      {"the clock set back before the stamp", kStamp, kStamp - 60 * 10'000'000ull, true},
  };
  for (const Case& c : cases) EXPECT_EQ(reward_clock::isReady(c.stamp, c.now), c.ready) << c.what;
}

// Fractions are dropped, not rounded: 86,399.7 becomes 86,399 = 23 h + 59 min + 59 s. Hours are
// not padded, and negative input shows as zero.
TEST(RewardClock, TimeLeftText) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{86'399.7, "23H59m59s"}, {86'400, "24H00m00s"}, {65, "0H01m05s"},  {3600, "1H00m00s"},
               {0.4, "0H00m00s"},       {0, "0H00m00s"},       {-12, "0H00m00s"}, {86'390, "23H59m50s"}};
  for (const Case& c : cases) EXPECT_EQ(reward_clock::timeLeftText(c.seconds), c.text) << c.seconds;
  EXPECT_DOUBLE_EQ(reward_clock::secondsLeft(kStamp, kStamp + 10 * 10'000'000ull), 86'390);
  EXPECT_LT(reward_clock::secondsLeft(kStamp, kStamp + kDay + kMs), 0);
}

TEST(RewardClock, AStampThatIsNotANumberReadsAsNeverAndIsLogged) {
  log::setStderr(false);
  for (const char* bad : {"", "abc", "-5", "12x", " 12", "+3", "99999999999999999999999"}) {
    // A new capture per input, so the count of one line belongs to that input alone.
    log::Capture captured;
    EXPECT_EQ(reward_clock::parseStamp(bad, "Chest_Controller"), 0u) << '"' << bad << '"';
    ASSERT_EQ(captured.lines().size(), 1u) << bad;
    EXPECT_NE(captured.lines()[0].find("Chest_Controller"), std::string::npos);
  }
  log::Capture captured;
  EXPECT_EQ(reward_clock::parseStamp("638764632000000000", "Tiempo_Espera"), 638764632000000000ull);
  EXPECT_EQ(reward_clock::parseStamp("0", "Tiempo_Espera"), 0u);
  EXPECT_TRUE(captured.lines().empty());
}

}  // namespace
}  // namespace lf
