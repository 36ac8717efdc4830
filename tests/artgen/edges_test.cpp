// Nothing of a character is cut: every character layer (a picture drawn in the
// shared art box) keeps a clear border. Trimming leaves two transparent pixels
// around what is visible, so a visible pixel on the outermost row or column of
// a stored picture means the drawing ran into the art box's edge (or the edge
// of the area it was rendered in) and was cut off there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/art.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// The sides of `p` that hold a visible pixel on their outermost line.
std::string cutSides(const artgen::Picture& p) {
  const auto visible = [&](int x, int y) { return (p.pixels[static_cast<size_t>(y) * p.width + x] >> 24) != 0; };
  bool left = false, right = false, top = false, bottom = false;
  for (int y = 0; y < p.height; ++y) {
    left = left || visible(0, y);
    right = right || visible(p.width - 1, y);
  }
  for (int x = 0; x < p.width; ++x) {
    top = top || visible(x, 0);
    bottom = bottom || visible(x, p.height - 1);
  }
  std::string sides;
  for (const auto& [cut, name] : {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}}) {
    if (!cut) continue;
    if (!sides.empty()) sides += ", ";
    sides += name;
  }
  return sides;
}

TEST(CharacterLayers, NothingTouchesTheEdgeOfItsBox) {
  const fs::path root = LF_TEST_ASSET_ROOT;
  ASSERT_TRUE(fs::is_directory(root / "Sprites")) << "no generated art under " << root;
  std::vector<std::string> indexes;
  for (const auto& entry : fs::recursive_directory_iterator(root / "Sprites")) {
    if (entry.path().extension() == ".json") indexes.push_back(fs::relative(entry.path(), root).replace_extension().string());
  }
  std::sort(indexes.begin(), indexes.end());
  std::vector<std::string> faults;
  int layers = 0;
  for (const std::string& path : indexes) {
    std::vector<artgen::Picture> pictures;
    try {
      pictures = artgen::readSheet(root, path);
    } catch (const std::exception& e) {
      faults.push_back(e.what());
      continue;
    }
    for (const artgen::Picture& p : pictures) {
      if (p.boxWidth != artgen::kArtBoxWidth || p.boxHeight != artgen::kArtBoxHeight || p.width == 0) continue;
      ++layers;
      if (const std::string sides = cutSides(p); !sides.empty()) faults.push_back(path + " " + p.name + ": " + sides);
    }
  }
  EXPECT_GT(layers, 500) << "too few character layers found under " << root;
  std::string report;
  for (size_t i = 0; i < faults.size() && i < 60; ++i) report += "\n  " + faults[i];
  if (faults.size() > 60) report += "\n  ... and " + std::to_string(faults.size() - 60) + " more";
  EXPECT_TRUE(faults.empty()) << faults.size() << " character pictures are cut at their edge:" << report;
}

}  // namespace
}  // namespace lf::test
