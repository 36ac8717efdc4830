/*
 * Turns stamps into waits and countdown text using unsigned tick arithmetic. Callers parse a
 * stored stamp, compare it with now(), and format the seconds left.
 */
#include "economy/reward_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/clock.h"
#include "platform/services/log.h"

namespace lf::reward_clock {

std::uint64_t now() {
  std::int64_t ticks = Clock::current().nowTicks();
  return ticks < 0 ? 0 : std::uint64_t(ticks);
}

std::uint64_t parseStamp(std::string_view text, std::string_view key) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars takes no sign or leading space for an unsigned value and reports overflow; the end
  // check rejects trailing characters, as in "12a".
  if (text.empty() || error != std::errc() || at != end) {
    log::warn("the stored time stamp \"" + std::string(key) + "\" is not a number (\"" + std::string(text) +
              "\"); it is read as 0, so its wait is over");
    return 0;
  }
  return value;
}

std::string stampText(std::uint64_t stamp) { return std::to_string(stamp); }

// 10,000 ticks make a millisecond. A stamp 10,000 ticks ahead wraps to about 1.8e15 ms, far beyond
// the wait.
std::uint64_t elapsedMs(std::uint64_t stamp, std::uint64_t present) { return (present - stamp) / 10'000; }

bool isReady(std::uint64_t stamp, std::uint64_t present, std::int64_t waitMs) {
  return elapsedMs(stamp, present) > std::uint64_t(waitMs);
}

double secondsLeft(std::uint64_t stamp, std::uint64_t present, std::int64_t waitMs) {
  std::uint64_t elapsed = elapsedMs(stamp, present);
  // Branching keeps the unsigned subtraction from wrapping: 86,400,001 ms gives -0.001, 86,399,000
  // ms gives 1.
  if (elapsed > std::uint64_t(waitMs)) return -1.0 * double(elapsed - std::uint64_t(waitMs)) / 1000.0;
  return double(std::uint64_t(waitMs) - elapsed) / 1000.0;
}

double secondsToNextTick(double secondsLeft) {
  // Written as a negation so that NaN ends here too; 12.25 seconds left gives 0.252.
  if (!(secondsLeft > 0)) return std::numeric_limits<double>::infinity();
  // Shown whole seconds drop just after the fraction runs out; a little
  // margin makes sure the figure has changed when the frame comes.
  return secondsLeft - std::floor(secondsLeft) + 0.002;
}

std::string timeLeftText(double seconds) {
  if (!(seconds > 0)) seconds = 0;
  // The cap keeps the conversion within a 32-bit long. 3725.9 seconds becomes "1H02m05s".
  if (seconds > double(std::numeric_limits<std::int32_t>::max())) seconds = std::numeric_limits<std::int32_t>::max();
  long whole = long(std::floor(seconds));
  long hours = whole / 3600;
  long rest = whole - hours * 3600;
  char text[48];
  std::snprintf(text, sizeof text, "%ldH%02ldm%02lds", hours, rest / 60, rest % 60);
  return text;
}

}  // namespace lf::reward_clock
