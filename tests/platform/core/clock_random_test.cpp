// The clock's calendar arithmetic, injecting a clock, and the seeded
// generator's sequence, ranges and spread.

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace lf {
namespace {

// Pins down the time and random number helpers that other code can replace for the length of a
// scope. Dates are converted to ticks and back against fixed pairs, and ScopedClock and
// ScopedRandom are shown to install a substitute that the global accessor returns until the scope
// ends. The generator tests use fixed seeds, so the range and spread checks give the same result
// on each run.
struct DateCase {
  DateTime date;
  std::int64_t ticks;
};

class Calendar : public ::testing::TestWithParam<DateCase> {};

TEST_P(Calendar, TicksAndDatesAgree) {
  const DateCase& c = GetParam();
  EXPECT_EQ(ticksFromDate(c.date), c.ticks);
  EXPECT_EQ(dateFromTicks(c.ticks), c.date);
  // Any instant inside the second reads as that second.
  EXPECT_EQ(dateFromTicks(c.ticks + kTicksPerSecond - 1), c.date);
}

// The 11016 days are 30 years of 365 days (10950), 7 leap days from 1972 to 1996, and 59 days from
// 1 January to 29 February. The last row is the final whole second of year 9999, so the test's
// added fraction reaches the end of that year.
INSTANTIATE_TEST_SUITE_P(
    Dates, Calendar,
    ::testing::Values(DateCase{{1, 1, 1, 0, 0, 0}, 0},
                      DateCase{{1, 1, 2, 0, 0, 0}, kTicksPerDay},
                      DateCase{{1970, 1, 1, 0, 0, 0}, kUnixEpochTicks},
                      // The leap day of a century divisible by 400, and the day after.
                      DateCase{{2000, 2, 29, 0, 0, 0}, kUnixEpochTicks + 11016LL * kTicksPerDay},
                      DateCase{{2000, 3, 1, 0, 0, 0}, kUnixEpochTicks + 11017LL * kTicksPerDay},
                      // 1900 was not a leap year: 1 March follows 28 February.
                      DateCase{{1900, 3, 1, 0, 0, 0}, kUnixEpochTicks - 25508LL * kTicksPerDay},
                      DateCase{{1900, 2, 28, 0, 0, 0}, kUnixEpochTicks - 25509LL * kTicksPerDay},
                      DateCase{{2024, 12, 31, 23, 59, 59},
                               kUnixEpochTicks + (1735689599LL) * kTicksPerSecond},
                      DateCase{{9999, 12, 31, 23, 59, 59}, 3155378975990000000LL}));

TEST(Clocks, ManualClockIsUsedWhileInstalledAndMoves) {
  ManualClock manual(DateTime{2024, 3, 10, 8, 30, 0});
  // Read before the manual clock is installed, to compare with the system clock once it is back.
  std::int64_t systemBefore = Clock::current().nowTicks();
  {
    ScopedClock use(manual);
    EXPECT_EQ(Clock::current().nowTicks(), ticksFromDate({2024, 3, 10, 8, 30, 0}));
    // One day and 1.5 s after 8:30:00 is 8:30:01.5 on the 11th; the conversion to a date drops the
    // half second.
    manual.advanceSeconds(24 * 3600 + 1.5);
    EXPECT_EQ(dateFromTicks(Clock::current().nowTicks()), (DateTime{2024, 3, 11, 8, 30, 1}));
    // An integer argument is taken as raw ticks, unlike the DateTime used above.
    ManualClock other(std::int64_t{5});
    {
      ScopedClock inner(other);
      EXPECT_EQ(Clock::current().nowTicks(), 5);
    }
    // Scopes nest: leaving the inner one brings back the clock that was installed before it, not
    // the system clock.
    EXPECT_EQ(&Clock::current(), &manual);
  }
  // Back on the system clock: a date near now, in ticks since year 1.
  std::int64_t now = Clock::current().nowTicks();
  EXPECT_GE(now, systemBefore);
  EXPECT_GT(dateFromTicks(now).year, 2020);
  EXPECT_LT(dateFromTicks(now).year, 2200);
}

TEST(Randomness, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<std::uint64_t> sa, sb, sc;
  for (int i = 0; i < 100; ++i) {
    sa.push_back(a.nextBits());
    sb.push_back(b.nextBits());
    sc.push_back(c.nextBits());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  a.reseed(42);
  EXPECT_EQ(a.nextBits(), sa[0]);
}

TEST(Randomness, AnInstalledGeneratorIsTheGlobalOne) {
  Random& builtIn = Random::global();
  // Two generators with one seed: same predicts what the installed one must return, which shows
  // that the global call really draws from seeded.
  Random seeded(11), same(11);
  {
    ScopedRandom use(seeded);
    EXPECT_EQ(&Random::global(), &seeded);
    EXPECT_EQ(Random::global().range(0, 1000000), same.range(0, 1000000));
  }
  EXPECT_EQ(&Random::global(), &builtIn);
}

TEST(Randomness, RangesStayInsideTheirBounds) {
  Random r(7);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 5000; ++i) {
    int v = r.range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    // The int range excludes its upper bound, so 3 is the largest value for range(-3, 4). Both
    // ends must turn up in the 5000 draws, or a range that is too narrow would pass.
    sawMin |= v == -3;
    sawMaxMinusOne |= v == 3;
    float f = r.range(0.25f, 0.75f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.75f);
    float u = r.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  EXPECT_EQ(r.range(5, 5), 5);
  // An empty or reversed range returns its first argument instead of failing.
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(2.0f, 1.0f), 2.0f);
  // The whole int span works.
  int big = r.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
}

TEST(Randomness, IntegersAreEvenlySpread) {
  // Chi-squared over 10 buckets, 9 degrees of freedom: 27.9 is the 0.1% tail.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Random r(seed);
    const int n = 20000, k = 10;
    std::vector<int> counts(k);
    for (int i = 0; i < n; ++i) ++counts[std::size_t(r.range(0, k))];
    double chi = 0, expected = double(n) / k;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi, 27.9) << "seed " << seed;
  }
  // Floats fill the unit range evenly too.
  Random r(9);
  std::vector<int> counts(10);
  // value() may return exactly 1.0, which would give index 10; min keeps it in the last bucket.
  for (int i = 0; i < 20000; ++i) ++counts[std::size_t(std::min(9, int(r.value() * 10)))];
  double chi = 0;
  for (int c : counts) chi += (c - 2000.0) * (c - 2000.0) / 2000.0;
  EXPECT_LT(chi, 27.9);
}

}  // namespace
}  // namespace lf
