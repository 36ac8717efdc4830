// Items of a category read as their own shapes, not as recolours of a few:
// the outline of each item's pictures (where they are mostly opaque) is
// compared with the others', and items whose outlines differ in less than 8%
// of their area count as one silhouette (at that share, back hair cut as a
// few blobs of different lengths counts as the few blobs it is).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/art.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// How items are compared: at which grain, and whether an outline moved
// about the box still counts as the same shape.
struct Measure {
  int cell = 4;             // art-box units per mask cell
  bool aligned = false;     // compare outlines moved to a common corner (small face parts)
  double sameBelow = 0.08;  // outlines differing in less than this share are one silhouette
};

// The covered cells of an item, as sorted cell numbers (row by row).
struct Mask {
  std::vector<int> cells;
};

// The cells of the art box an item's pictures cover; aligned, the covered
// cells are moved so their bounds start at the first row and column.
Mask maskOf(const std::vector<artgen::Picture>& pictures, const Measure& m) {
  const int columns = static_cast<int>(artgen::kArtBoxWidth) / m.cell;
  const int rows = static_cast<int>(artgen::kArtBoxHeight) / m.cell;
  std::vector<std::pair<int, int>> covered;
  int left = columns, top = rows;
  for (const artgen::Picture& p : pictures) {
    // The cell column of every pixel column, worked out once a picture.
    std::vector<int> cellOfX(static_cast<size_t>(p.width));
    for (int x = 0; x < p.width; ++x)
      cellOfX[static_cast<size_t>(x)] = static_cast<int>((p.offsetX + x) / p.pixelsPerUnit) / m.cell;
    for (int y = 0; y < p.height; ++y) {
      const int cy = static_cast<int>((p.offsetY + y) / p.pixelsPerUnit) / m.cell;
      if (cy < 0 || cy >= rows) continue;
      const uint32_t* row = p.pixels.data() + static_cast<size_t>(y) * p.width;
      for (int x = 0; x < p.width; ++x) {
        const int cx = cellOfX[static_cast<size_t>(x)];
        if ((row[x] >> 24) < 128 || cx < 0 || cx >= columns) continue;
        covered.emplace_back(cx, cy);
        left = std::min(left, cx);
        top = std::min(top, cy);
      }
    }
  }
  if (!m.aligned) left = top = 0;
  Mask mask;
  mask.cells.reserve(covered.size());
  for (const auto& [cx, cy] : covered) mask.cells.push_back((cy - top) * columns + (cx - left));
  std::sort(mask.cells.begin(), mask.cells.end());
  mask.cells.erase(std::unique(mask.cells.begin(), mask.cells.end()), mask.cells.end());
  return mask;
}

// The share of the two outlines' union that only one of them covers.
double difference(const Mask& a, const Mask& b) {
  size_t both = 0;
  for (auto i = a.cells.begin(), j = b.cells.begin(); i != a.cells.end() && j != b.cells.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      ++both, ++i, ++j;
    }
  }
  const size_t either = a.cells.size() + b.cells.size() - both;
  return either ? double(either - both) / double(either) : 0;
}

struct Count {
  int items = 0;
  int shapes = 0;
  std::string report;  // which items look like an earlier one
};

// Sorts the items "Sprites/<folder>/<sheet>_N" under `root` into silhouettes,
// each item joining the first earlier silhouette it is close to.
Count silhouettes(const fs::path& root, const std::string& folder, const std::string& sheet, const Measure& m = {}) {
  std::vector<Mask> shapes;
  std::vector<int> firstOf;  // the item that started each silhouette
  Count count;
  for (int n = 0;; ++n) {
    const std::string path = "Sprites/" + folder + "/" + sheet + "_" + std::to_string(n);
    if (!fs::exists(root / (path + ".json"))) break;
    ++count.items;
    const Mask mask = maskOf(artgen::readSheet(root, path), m);
    const auto match =
        std::find_if(shapes.begin(), shapes.end(), [&](const Mask& s) { return difference(s, mask) < m.sameBelow; });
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
    const Count count = silhouettes(LF_TEST_ASSET_ROOT, c.category, c.category);
    ASSERT_GT(count.items, 0) << "no items under " << LF_TEST_ASSET_ROOT;
    EXPECT_GE(count.shapes, c.atLeast) << count.items << " items:" << count.report;
  }
}

// Clothing, shoes, headwear and accessories: at least two thirds of the
// items of every sheet, the free ones and the bought ones, are shapes of
// their own.
TEST(Silhouettes, TwoThirdsOfEachWardrobeSheetAreDistinct) {
  for (const std::string category : {"camiseta", "sueter", "vestido", "falda", "pantalones", "calcetines", "zapatos",
                                     "gorro", "alas", "bolsa", "collar", "lentes", "aretes", "cuernos"}) {
    SCOPED_TRACE(category);
    int items = 0;
    for (const std::string& sheet : {category, category + "Compra"}) {
      SCOPED_TRACE(sheet);
      const Count count = silhouettes(LF_TEST_ASSET_ROOT, category, sheet);
      items += count.items;
      EXPECT_GE(3 * count.shapes, 2 * count.items)
          << count.shapes << " silhouettes for " << count.items << " items:" << count.report;
    }
    EXPECT_GT(items, 0) << "no items under " << LF_TEST_ASSET_ROOT;
  }
}

// Brows are small: a brow only moved up or tilted a little reads as the same
// brow, so they are compared as shapes (moved to a common corner, at the face
// parts' finer grain), and three in ten of their cells must differ (the seven
// strokes of old, drawn at several tilts and thicknesses, made 17 such shapes
// of 37 brows).
TEST(Silhouettes, BrowsAreShapesOfTheirOwn) {
  const Count count = silhouettes(LF_TEST_ASSET_ROOT, "cejas", "cejas", {.cell = 2, .aligned = true, .sameBelow = 0.3});
  ASSERT_GT(count.items, 0) << "no items under " << LF_TEST_ASSET_ROOT;
  EXPECT_GE(3 * count.shapes, 2 * count.items)
      << count.shapes << " shapes for " << count.items << " brows:" << count.report;
}

}  // namespace
}  // namespace lf::test
