#pragma once
// Where start-up time goes: with LF_STARTUP_TRACE=FILE in the environment
// the game appends one line per step of its start ("window 41.2") to FILE,
// the monotonic clock's reading in milliseconds, so a benchmark that
// started the process can tell each step's share of the time to the first
// frame. Without the variable it does nothing.

#include <string_view>

namespace lf::app {

void markStartup(std::string_view step);

}  // namespace lf::app
