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

  // The generator the game uses (seeded from the time at start unless reseeded).
  static Random& global();

 private:
  std::uint64_t state_[4];
};

}  // namespace lf
