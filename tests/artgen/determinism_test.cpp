// The generator is deterministic: two runs, on different numbers of threads,
// write byte-identical files. Each case is a slice of the art (hair, face
// parts at their own density, shoes with their thumbnails, a voice sound)
// so the check stays quick; every family draws through the same core.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// Every file under `root` by its path relative to it, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

int runArtgen(const std::string& only, const fs::path& out, int jobs) {
  const std::string command = std::string("'") + LF_ARTGEN_PROGRAM + "' --only '" + only + "' --out '" +
                              out.string() + "' --jobs " + std::to_string(jobs) + " 2>/dev/null";
  return std::system(command.c_str());
}

TEST(Artgen, TwoRunsWriteTheSameBytes) {
  for (const std::string only : {"Sprites/cabelloFrente/", "Sprites/ojos/ojosCompra", "Sprites/zapatos/zapatosCompra",
                                 "Audio/meow"}) {
    SCOPED_TRACE(only);
    const fs::path base = fs::path(LF_TEST_TMP_ROOT) / "artgen-determinism";
    fs::remove_all(base);
    ASSERT_EQ(runArtgen(only, base / "first", 1), 0);
    ASSERT_EQ(runArtgen(only, base / "second", 3), 0);
    const auto first = filesUnder(base / "first"), second = filesUnder(base / "second");
    ASSERT_FALSE(first.empty()) << "nothing written for " << only;
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
      const auto other = second.find(path);
      ASSERT_NE(other, second.end()) << path << " was written only once";
      EXPECT_TRUE(other->second == bytes) << path << " differs between two runs";
    }
  }
}

}  // namespace
}  // namespace lf::test
