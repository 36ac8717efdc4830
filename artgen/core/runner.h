#pragma once
// The generator's run: every registered resource made and written in parallel.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/art.h"

namespace artgen {

struct RunOptions {
  std::filesystem::path out;       // resource root to write into
  std::filesystem::path preview;   // contact sheets and looks; empty: none
  int threads = 0;                 // 0: every core
  std::string only;                // only resources whose path starts with this
  bool list = false;               // print every resource and its size instead of writing
  bool pngAtlases = false;         // every atlas as PNG (to look at them, or compare)
};

// Makes the resources of every family (run in name order). Returns the process
// exit code: 0 when every resource was made, 1 otherwise.
int run(const RunOptions& options, const std::vector<FamilyEntry>& families, std::ostream& out,
        std::ostream& err);

}  // namespace artgen
