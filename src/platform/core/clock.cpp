/*
 * Converts between calendar dates and ticks by whole-day arithmetic, and picks the clock the game
 * reads. Both conversions count years from March in 400-year eras of 146097 days. The pointer
 * gCurrent, shared by Clock and ScopedClock, overrides the system clock while it is not null.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace lf {

namespace {

// Days from 0001-01-01 to year-month-day in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day) {
  // Counting from March makes the leap day the last day of the year.
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t mp = (month + 9) % 12;
  // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31. For 0001-01-01 mp is
  // 10 and doy 306, so the function returns 0.
  std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  std::int64_t daysSince0000_03_01 = era * 146097 + doe;
  // 0001-01-01 is 306 days after 0000-03-01.
  return daysSince0000_03_01 - 306;
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
  std::int64_t z = days + 306;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing, so the era's last day, 146096, gives 145999 / 365 =
  // 399 and not 400.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

Clock* gCurrent = nullptr;

}  // namespace

std::int64_t ticksFromDate(const DateTime& d) {
  std::int64_t seconds = daysFromCivil(d.year, d.month, d.day) * 86'400 + d.hour * 3600 + d.minute * 60 + d.second;
  return seconds * kTicksPerSecond;
}

DateTime dateFromTicks(std::int64_t ticks) {
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  // Division truncates toward zero, which would leave tick -1 on day 0; this moves it to 23:59:59
  // of the day before.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  DateTime d;
  civilFromDays(days, d.year, d.month, d.day);
  std::int64_t seconds = rest / kTicksPerSecond;
  d.hour = int(seconds / 3600);
  d.minute = int(seconds / 60 % 60);
  d.second = int(seconds % 60);
  return d;
}

std::int64_t SystemClock::nowTicks() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch());
  std::time_t whole = std::time_t(duration_cast<seconds>(sinceEpoch).count());
  std::tm local{};
  localtime_r(&whole, &local);
  DateTime d{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  std::int64_t subsecond = (sinceEpoch.count() % 1'000'000'000) / 100;
  if (subsecond < 0) subsecond += kTicksPerSecond;
  return ticksFromDate(d) + subsecond;
}

Clock& Clock::current() {
  static SystemClock system;
  return gCurrent ? *gCurrent : system;
}

void Clock::setCurrent(Clock* clock) { gCurrent = clock; }

// Scopes can nest as long as they end in reverse order, since each puts back the clock it found.
ScopedClock::ScopedClock(Clock& clock) : previous_(gCurrent) { gCurrent = &clock; }

ScopedClock::~ScopedClock() { gCurrent = previous_; }

}  // namespace lf
