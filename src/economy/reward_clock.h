#pragma once
// The 24-hour waits of the chest, the daily gift and the advert limit,
// measured from a stored time stamp (local time in 100 ns ticks, as decimal
// text) to the present moment of the game's clock.

#include <cstdint>
#include <string>
#include <string_view>

namespace lf::reward_clock {

// The wait of every timed reward, in whole milliseconds.
inline constexpr std::int64_t kWaitMs = 86'400'000;

// The present moment as a stamp.
std::uint64_t now();
// The stamp a stored text holds. A text that is not an unsigned decimal
// number is logged (naming `key`) and read as 0, "never".
std::uint64_t parseStamp(std::string_view text, std::string_view key);
std::string stampText(std::uint64_t stamp);

// Whole milliseconds from `stamp` to `present`, as an unsigned difference:
// a stamp later than the present (the clock was set back) gives a huge
// number, so that wait counts as over; the player is not kept waiting on a
// clock that went backwards.
std::uint64_t elapsedMs(std::uint64_t stamp, std::uint64_t present);
// True when strictly more than `waitMs` milliseconds have passed. Computed
// in integers: exactly 24 hours is still waiting, one millisecond more is
// ready. A stamp of 0 is always ready.
bool isReady(std::uint64_t stamp, std::uint64_t present, std::int64_t waitMs = kWaitMs);
// Seconds still to wait (negative once ready).
double secondsLeft(std::uint64_t stamp, std::uint64_t present, std::int64_t waitMs = kWaitMs);
// Seconds until a countdown now `secondsLeft` from its end shows another
// figure (its whole seconds drop, or it turns ready); infinity once ready.
// A shown countdown asks for its next frame this far ahead.
double secondsToNextTick(double secondsLeft);
// "23H59m59s" from seconds left: hours without padding, minutes and seconds
// as two digits; fractions are dropped and anything below 0 shows 0H00m00s.
std::string timeLeftText(double seconds);

}  // namespace lf::reward_clock
