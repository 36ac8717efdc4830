#pragma once
// A small seeded generator so every item draws the same way on every run:
// seed it from the item's name, never from the clock.

#include <cstdint>
#include <string_view>

namespace artgen {

// FNV-1a of the text: a stable seed for an item name.
constexpr uint64_t seedOf(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// splitmix64: tiny, fast, identical on every platform.
class Rng {
 public:
  explicit constexpr Rng(uint64_t seed) : state_(seed) {}
  explicit constexpr Rng(std::string_view name) : state_(seedOf(name)) {}

  constexpr uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  constexpr double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  constexpr double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // Uniform integer in [0, n) (n > 0).
  constexpr int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  constexpr bool chance(double p) { return unit() < p; }

 private:
  uint64_t state_;
};

}  // namespace artgen
