#pragma once
// The engine's generator as a standard random bit generator, so library
// draws (std distributions, Helper's list draws) follow the game's seed.

#include <cstdint>
#include <limits>

#include "platform/core/random.h"

namespace lf {

struct EngineRandomBits {
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()() { return Random::global().nextBits(); }
};

}  // namespace lf
