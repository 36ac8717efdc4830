// The generator is deterministic: two runs, on different numbers of threads,
// write byte-identical files; and the QOI atlases it writes hold the very
// pixels PNG atlases of the same run would. Each case is a slice of the art (hair, face
// parts at their own density, shoes with their thumbnails, a voice sound)
// so the check stays quick; every family draws through the same core.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/sdl/picture_file.h"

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

int runArtgen(const std::string& only, const fs::path& out, int jobs, const std::string& more = "") {
  const std::string command = std::string("'") + LF_ARTGEN_PROGRAM + "' --only '" + only + "' --out '" + out.string() +
                              "' --jobs " + std::to_string(jobs) + more + " 2>/dev/null";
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

TEST(Artgen, QoiAtlasesHoldThePixelsOfPngAtlases) {
  // Thumbnails and layers, face parts at their own density, and an interface sheet.
  for (const std::string only :
       {"Sprites/ojos/ojosCompra", "Sprites/cabelloFrente/cabelloFrente_0", "Sprites/botones/"}) {
    SCOPED_TRACE(only);
    const fs::path base = fs::path(LF_TEST_TMP_ROOT) / "artgen-formats";
    fs::remove_all(base);
    ASSERT_EQ(runArtgen(only, base / "qoi", 3), 0);
    ASSERT_EQ(runArtgen(only, base / "png", 3, " --png-atlases"), 0);
    const auto qoi = filesUnder(base / "qoi"), png = filesUnder(base / "png");
    int atlases = 0;
    for (const auto& [path, bytes] : qoi) {
      if (!path.ends_with(".qoi")) continue;
      SCOPED_TRACE(path);
      ++atlases;
      EXPECT_TRUE(bytes.starts_with("qoif"));
      const std::string stem = path.substr(0, path.size() - 4);
      ASSERT_TRUE(png.contains(stem + ".png"));
      EXPECT_FALSE(qoi.contains(stem + ".png")) << "both formats written";
      // The indexes differ only in the atlas's name.
      std::string index = qoi.at(stem + ".json");
      const std::string name = fs::path(stem).filename().string();
      index.replace(index.find(name + ".qoi"), name.size() + 4, name + ".png");
      EXPECT_EQ(index, png.at(stem + ".json"));
      std::string error;
      const sdl::RgbaImage fromQoi = sdl::readPicture(base / "qoi" / path, &error);
      ASSERT_FALSE(fromQoi.empty()) << error;
      const sdl::RgbaImage fromPng = sdl::readPicture(base / "png" / (stem + ".png"), &error);
      ASSERT_FALSE(fromPng.empty()) << error;
      EXPECT_EQ(fromQoi.width, fromPng.width);
      EXPECT_EQ(fromQoi.height, fromPng.height);
      EXPECT_TRUE(fromQoi.pixels == fromPng.pixels) << "the two formats hold different pixels";
    }
    EXPECT_GT(atlases, 0) << "no QOI atlas written for " << only;
  }
}

}  // namespace
}  // namespace lf::test
