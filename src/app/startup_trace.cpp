/*
 * Appends one named clock reading per call to a file whose name is read from the environment once,
 * at the first call.
 */
#include "app/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lf::app {

void markStartup(std::string_view step) {
  static const char* file = std::getenv("LF_STARTUP_TRACE");
  if (!file || !*file) return;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  if (std::FILE* out = std::fopen(file, "a")) {
    // A string_view need not end in a zero byte, so its length is passed to bound the print.
    std::fprintf(out, "%.*s %.3f\n", int(step.size()), step.data(), ms);
    std::fclose(out);
  }
}

}  // namespace lf::app
