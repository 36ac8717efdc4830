// `lanternfay-save import FILE` over a real store in a scratch data folder.
// An import either refuses with a message and leaves the store as it was, or
// replaces it with values that `check` then passes.

#include <sstream>
#include <string>

#include "data/cli/save_commands.h"
#include "platform/services/log.h"
#include "support/fuzz_target.h"
#include "support/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lf::fuzz::MemoryFile input;
  static const std::filesystem::path folder = [] {
    lf::log::setStderr(false);
    return lf::fuzz::scratchFolder("save");
  }();
  std::ostringstream out, err;
  lf::savetool::Context ctx{folder, out, err};
  std::ostringstream before;
  lf::savetool::Context listBefore{folder, before, err};
  (void)lf::savetool::list(listBefore);
  if (lf::savetool::importFrom(ctx, input.hold(data, size)) == 0) {
    std::ostringstream report;
    lf::savetool::Context checkCtx{folder, report, err};
    if (lf::savetool::check(checkCtx) != 0) lf::fuzz::fail("an accepted import fails check:\n" + report.str());
  } else {
    if (err.str().empty()) lf::fuzz::fail("a refused import gives no message");
    std::ostringstream after;
    lf::savetool::Context listAfter{folder, after, err};
    (void)lf::savetool::list(listAfter);
    if (after.str() != before.str()) lf::fuzz::fail("a refused import changed the store");
  }
  return 0;
}
