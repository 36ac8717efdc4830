/*
 * Prints a message to stderr, then aborts, so a fault ends the process.
 */
#include "support/fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace lf::fuzz {

void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace lf::fuzz
