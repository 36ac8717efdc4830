// A language file (lang/<code>.json): the check the build runs over it, and
// the game's own reading of it into the text tables, with the input as the
// English file and as the Spanish one (which falls back to English entry by
// entry).

#include <fstream>

#include "i18n/idioma.h"
#include "platform/services/log.h"
#include "support/fuzz_target.h"
#include "support/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lf::fuzz::MemoryFile input;
  static const std::filesystem::path folder = [] {
    lf::log::setStderr(false);
    auto dir = lf::fuzz::scratchFolder("lang");
    lf::IDIOMA::setFolder(dir);
    return dir;
  }();
  const auto& path = input.hold(data, size);
  (void)lf::checkLanguageFile(path);
  std::error_code ec;
  for (const char* name : {"en.json", "es.json"}) {
    std::filesystem::remove(folder / name, ec);
    std::filesystem::create_symlink(path, folder / name, ec);
    if (ec) lf::fuzz::fail("cannot link the language file");
  }
  lf::IDIOMA english(lf::INGLES);
  lf::IDIOMA spanish(lf::ESPAÑOL);
  for (auto name : lf::IDIOMA::tableNames()) {
    if (spanish.table(name).size() != english.table(name).size()) lf::fuzz::fail("a table changed its size");
  }
  return 0;
}
