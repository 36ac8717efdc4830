/*
 * Produces random bits from four 64-bit words of state and shapes them into integers and floats. A
 * single seed fills the whole state, and global() picks between a generator set from outside and a
 * built-in one.
 */
#include "platform/core/random.h"

#include <chrono>

namespace lf {

namespace {
// Advances `x` through the reference, so repeated calls in reseed give four different words, even
// for seed 0; the generator must not start with all zeros.
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(std::uint64_t seed) { reseed(seed); }

void Random::reseed(std::uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**: small, fast and the same everywhere.
std::uint64_t Random::nextBits() {
  std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits first, since max - min can overflow an int.
  std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
  // Reject the top sliver so every value is equally likely.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For range(0, 6) the limit is UINT64_MAX - 3, a multiple of 6; the four values from there up
  // are drawn again.
  std::uint64_t bits;
  do bits = nextBits();
  while (bits >= limit);
  return int(std::int64_t(min) + std::int64_t(bits % span));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return float(nextBits() >> 40) / float((1u << 24) - 1); }

float Random::range(float min, float max) {
  if (max <= min) return min;
  float v = min + (max - min) * value();
  // Rounding can push the sum just past max.
  return v > max ? max : v;
}

namespace {
Random* gInjected = nullptr;
}  // namespace

void Random::setGlobal(Random* random) { gInjected = random; }

// Remembering the previous generator lets scopes nest, provided they end in reverse order.
ScopedRandom::ScopedRandom(Random& random) : previous_(gInjected) { gInjected = &random; }

ScopedRandom::~ScopedRandom() { gInjected = previous_; }

Random& Random::global() {
  if (gInjected) return *gInjected;
  // Built and seeded at the first call that finds no generator set.
  static Random r(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
  return r;
}

}  // namespace lf
