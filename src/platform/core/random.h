#pragma once
// Seeded pseudo-random numbers, the same sequence for the same seed on every
// machine. The game draws from the process-wide instance; tests reseed it.

#include <cstdint>

namespace lf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);

  void reseed(std::uint64_t seed);
  // Uniform integer in [min, max); min when max <= min.
  int range(int min, int max);
  // Uniform float in [min, max], both ends included.
  float range(float min, float max);
  // Uniform in [0, 1].
  float value();
  std::uint64_t nextBits();

  // The generator the game uses: one seeded from the time at start, unless
  // another was set (tests set a seeded one, or just reseed this).
  static Random& global();
  // Use `random` from now on (null: back to the built-in one). Not owned.
  static void setGlobal(Random* random);

 private:
  std::uint64_t state_[4];
};

// Sets a generator for the lifetime of this object, then puts the previous one back.
class ScopedRandom {
 public:
  explicit ScopedRandom(Random& random);
  ~ScopedRandom();
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  Random* previous_;
};

}  // namespace lf
