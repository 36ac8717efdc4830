#pragma once
// What every fuzz target defines: libFuzzer calls it once per input, and the
// replay program (replay_main.cpp) calls it once per corpus file. A target
// that finds a fault aborts (a sanitizer report, or lf::fuzz::fail).

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace lf::fuzz {

// Reports a broken promise of the code under test and aborts, so both
// libFuzzer and the replay see a crash.
[[noreturn]] void fail(std::string_view what);

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace lf::fuzz
