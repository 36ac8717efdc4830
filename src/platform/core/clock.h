#pragma once
// Local date and time in 100-nanosecond ticks since 0001-01-01 00:00 (the
// form the saves store). Injectable: the game uses the system clock, tests a
// manual one.

#include <cstdint>

namespace lf {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Ticks at 1970-01-01 00:00.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

std::int64_t ticksFromDate(const DateTime& date);
DateTime dateFromTicks(std::int64_t ticks);

class Clock {
 public:
  virtual ~Clock() = default;
  // Local time now, in ticks.
  virtual std::int64_t nowTicks() const = 0;

  // The clock the game reads (the system clock unless one was set).
  static Clock& current();
  // Use `clock` from now on (null: back to the system clock). Not owned.
  static void setCurrent(Clock* clock);
};

class SystemClock : public Clock {
 public:
  std::int64_t nowTicks() const override;
};

// Stands still until moved.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::int64_t ticks = ticksFromDate({2024, 1, 1, 12, 0, 0})) : ticks_(ticks) {}
  explicit ManualClock(const DateTime& date) : ticks_(ticksFromDate(date)) {}
  std::int64_t nowTicks() const override { return ticks_; }
  void set(std::int64_t ticks) { ticks_ = ticks; }
  void set(const DateTime& date) { ticks_ = ticksFromDate(date); }
  void advanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }

 private:
  std::int64_t ticks_;
};

// Sets a clock for the lifetime of this object, then puts the previous one back.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace lf
