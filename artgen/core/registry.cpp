/*
 * Stores picture jobs and file jobs in the order they are added, without running them. An empty
 * path or an empty function is refused at once with std::invalid_argument; repeated paths are
 * accepted here.
 */
#include <stdexcept>

#include "core/art.h"

namespace artgen {

void Registry::add(std::string resourcePath, std::function<std::vector<Picture>()> make, AtlasFormat format) {
  if (resourcePath.empty() || !make) throw std::invalid_argument("a resource needs a path and a maker");
  jobs_.push_back({std::move(resourcePath), std::move(make), format});
}

void Registry::addFile(std::string relativePath,
                       std::function<void(const std::filesystem::path&)> write) {
  if (relativePath.empty() || !write) throw std::invalid_argument("a file needs a path and a writer");
  files_.push_back({std::move(relativePath), std::move(write)});
}

}  // namespace artgen
