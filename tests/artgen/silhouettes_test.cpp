// Items of a category read as their own shapes, not as recolours of a few:
// the outline of each item's pictures (where they are mostly opaque) is
// compared with the others', and items whose outlines differ in less than 8%
// of their area count as one silhouette (at that share, back hair cut as a
// few blobs of different lengths counts as the few blobs it is).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/art.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 4;  // art-box units per mask cell
constexpr int kColumns = static_cast<int>(artgen::kArtBoxWidth) / kCell;
constexpr int kRows = static_cast<int>(artgen::kArtBoxHeight) / kCell;

// The cells of the art box an item's pictures cover.
std::vector<bool> maskOf(const std::vector<artgen::Picture>& pictures) {
  std::vector<bool> mask(static_cast<size_t>(kColumns) * kRows, false);
  for (const artgen::Picture& p : pictures) {
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if ((p.pixels[static_cast<size_t>(y) * p.width + x] >> 24) < 128) continue;
        const int cx = static_cast<int>((p.offsetX + x) / p.pixelsPerUnit) / kCell;
        const int cy = static_cast<int>((p.offsetY + y) / p.pixelsPerUnit) / kCell;
        if (cx >= 0 && cy >= 0 && cx < kColumns && cy < kRows) mask[static_cast<size_t>(cy) * kColumns + cx] = true;
      }
    }
  }
  return mask;
}

// The share of the two outlines' union that only one of them covers.
double difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  long either = 0, one = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either ? double(one) / either : 0;
}

TEST(Silhouettes, EachHairCategoryHasManyShapes) {
  struct Case {
    std::string category;
    int atLeast;
  };
  const fs::path root = LF_TEST_ASSET_ROOT;
  for (const Case& c : {Case{"cabelloFrente", 14}, Case{"cabelloAtras", 14}, Case{"colitas", 14}}) {
    SCOPED_TRACE(c.category);
    std::vector<std::vector<bool>> shapes;  // one per distinct silhouette
    std::vector<std::string> sameAs;
    int items = 0;
    for (int n = 0;; ++n) {
      const std::string path = "Sprites/" + c.category + "/" + c.category + "_" + std::to_string(n);
      if (!fs::exists(root / (path + ".json"))) break;
      ++items;
      const std::vector<bool> mask = maskOf(artgen::readSheet(root, path));
      const auto match = std::find_if(shapes.begin(), shapes.end(),
                                      [&](const std::vector<bool>& s) { return difference(s, mask) < 0.08; });
      if (match == shapes.end()) {
        shapes.push_back(mask);
      } else {
        sameAs.push_back(c.category + "_" + std::to_string(n) + " looks like silhouette " +
                         std::to_string(match - shapes.begin()));
      }
    }
    ASSERT_GT(items, 0) << "no items under " << root;
    std::string report;
    for (const std::string& line : sameAs) report += "\n  " + line;
    EXPECT_GE(static_cast<int>(shapes.size()), c.atLeast) << items << " items:" << report;
  }
}

}  // namespace
}  // namespace lf::test
