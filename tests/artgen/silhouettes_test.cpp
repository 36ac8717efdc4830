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

struct Count {
  int items = 0;
  int shapes = 0;
  std::string report;  // which items look like an earlier one
};

// Sorts the items "Sprites/<folder>/<sheet>_N" into silhouettes, each item
// joining the first earlier silhouette it is close to.
Count silhouettes(const std::string& folder, const std::string& sheet) {
  const fs::path root = LF_TEST_ASSET_ROOT;
  std::vector<std::vector<bool>> shapes;
  std::vector<int> firstOf;  // the item that started each silhouette
  Count count;
  for (int n = 0;; ++n) {
    const std::string path = "Sprites/" + folder + "/" + sheet + "_" + std::to_string(n);
    if (!fs::exists(root / (path + ".json"))) break;
    ++count.items;
    const std::vector<bool> mask = maskOf(artgen::readSheet(root, path));
    const auto match = std::find_if(shapes.begin(), shapes.end(),
                                    [&](const std::vector<bool>& s) { return difference(s, mask) < 0.08; });
    if (match == shapes.end()) {
      shapes.push_back(mask);
      firstOf.push_back(n);
    } else {
      count.report += "\n  " + sheet + "_" + std::to_string(n) + " looks like " + sheet + "_" +
                      std::to_string(firstOf[static_cast<size_t>(match - shapes.begin())]);
    }
  }
  count.shapes = static_cast<int>(shapes.size());
  return count;
}

TEST(Silhouettes, EachHairCategoryHasManyShapes) {
  struct Case {
    std::string category;
    int atLeast;
  };
  for (const Case& c : {Case{"cabelloFrente", 14}, Case{"cabelloAtras", 14}, Case{"colitas", 14}}) {
    SCOPED_TRACE(c.category);
    const Count count = silhouettes(c.category, c.category);
    ASSERT_GT(count.items, 0) << "no items under " << LF_TEST_ASSET_ROOT;
    EXPECT_GE(count.shapes, c.atLeast) << count.items << " items:" << count.report;
  }
}

// Clothing, shoes, headwear and brows: at least two thirds of the items of
// every sheet, the free ones and the bought ones, are shapes of their own.
TEST(Silhouettes, TwoThirdsOfEachWardrobeSheetAreDistinct) {
  for (const std::string category : {"camiseta", "sueter", "vestido", "falda", "pantalones", "calcetines",
                                     "zapatos", "gorro", "cejas"}) {
    for (const std::string& sheet : {category, category + "Compra"}) {
      SCOPED_TRACE(sheet);
      const Count count = silhouettes(category, sheet);
      if (sheet == category + "Compra" && count.items == 0) continue;  // no bought items of this part
      ASSERT_GT(count.items, 0) << "no items under " << LF_TEST_ASSET_ROOT;
      std::cout << sheet << ": " << count.shapes << " of " << count.items << "\n";
      EXPECT_GE(3 * count.shapes, 2 * count.items) << count.shapes << " silhouettes for " << count.items
                                                   << " items:" << count.report;
    }
  }
}

}  // namespace
}  // namespace lf::test
