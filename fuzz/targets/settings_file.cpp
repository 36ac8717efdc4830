// The settings file (settings.ini), read from text and then looked up by the
// keys the game reads.

#include <string>

#include "platform/config/settings.h"
#include "platform/services/log.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (lf::log::setStderr(false), true);
  (void)quiet;
  lf::Settings settings = lf::Settings::parse(lf::fuzz::textOf(data, size), "settings.ini");
  for (const char* key : {"contact_email", "links.review", "links.privacy", "[links]", "", "a.b.c"}) {
    auto found = settings.find(key);
    if (settings.text(key, "fallback") != (found ? *found : std::string("fallback")))
      lf::fuzz::fail("text() and find() disagree");
  }
  return 0;
}
