#pragma once
// A fresh, empty folder for one test under the build's test area.

#include <filesystem>
#include <string>

namespace lf::test {

// LF_TEST_TMP_ROOT/<area>/<name>, emptied and made anew.
inline std::filesystem::path freshFolder(const std::string& area, const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(LF_TEST_TMP_ROOT) / area / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace lf::test
