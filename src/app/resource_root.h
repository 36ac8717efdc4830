#pragma once
// Where the game's resource root (scenes, templates, language tables,
// pictures, sounds, fonts) is: named on the command line, beside the program
// (a build folder), or in ../share/lanternfay next to the program's folder (an
// install tree, wherever it was installed or moved to).

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lf::app {

// A folder counts as a resource root when it has a scenes folder.
bool isResourceRoot(const std::filesystem::path& dir);

// The folders a program in `programDir` looks in, in order, each with the
// reason to look there ("beside the program", "the install tree").
struct RootCandidate {
  std::filesystem::path dir;
  std::string kind;
};
std::vector<RootCandidate> resourceRootCandidates(const std::filesystem::path& programDir);

// The resource root to use: `option` (--assets) when given, else the first
// candidate of `programDir` that is a resource root. When there is none, or
// the named folder is not one, writes to `err` where it looked and returns
// nothing.
std::optional<std::filesystem::path> findResourceRoot(const std::optional<std::filesystem::path>& option,
                                                      const std::filesystem::path& programDir, std::ostream& err);

}  // namespace lf::app
