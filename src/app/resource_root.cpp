/*
 * Finds the resource folder by testing candidates in order and taking the first that passes; a
 * folder named by the caller replaces that search altogether.
 */
#include "app/resource_root.h"

#include <system_error>

namespace lf::app {

// The error code overload makes a missing or unreadable path answer false instead of throwing.
bool isResourceRoot(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir / "scenes", ec);
}

std::vector<RootCandidate> resourceRootCandidates(const std::filesystem::path& programDir) {
  // The ".." is resolved in the text alone, without touching the disk: /opt/game/bin gives
  // /opt/game/share/lanternfay.
  return {{programDir / "assets", "beside the program"},
          {(programDir / ".." / "share" / "lanternfay").lexically_normal(), "the install tree"}};
}

std::optional<std::filesystem::path> findResourceRoot(const std::optional<std::filesystem::path>& option,
                                                      const std::filesystem::path& programDir, std::ostream& err) {
  if (option) {
    if (isResourceRoot(*option)) return *option;
    err << "lanternfay: --assets " << option->string() << " is no resource root: it has no folder "
        << (*option / "scenes").string() << "\n";
    // No fallback to the candidates here, so a mistyped folder is reported instead of being
    // silently replaced by another.
    return std::nullopt;
  }
  auto candidates = resourceRootCandidates(programDir);
  for (const RootCandidate& c : candidates)
    if (isResourceRoot(c.dir)) return c.dir;
  err << "lanternfay: cannot find the game's resources (a folder holding scenes/); looked in:\n";
  for (const RootCandidate& c : candidates) err << "  " << c.dir.string() << "  (" << c.kind << ")\n";
  err << "Name the folder with --assets DIR.\n";
  return std::nullopt;
}

}  // namespace lf::app
