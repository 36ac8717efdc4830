/*
 * Lays rectangles out on horizontal shelves: empty sizes are dropped, the rest sorted by falling
 * height, a row width estimated from their padded area, and each one placed left to right. Indices
 * are sorted rather than sizes, so places stay in input order.
 */
#include "core/pack.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {

Packing pack(const std::vector<Size>& sizes, int padding) {
  Packing packing;
  packing.places.resize(sizes.size());
  std::vector<size_t> order;
  double area = 0;
  int widest = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].width <= 0 || sizes[i].height <= 0) continue;
    order.push_back(i);
    area += static_cast<double>(sizes[i].width + padding) * (sizes[i].height + padding);
    widest = std::max(widest, sizes[i].width);
  }
  if (order.empty()) return packing;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });
  // A roughly square atlas, never narrower than the widest picture.
  const int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.1))));
  int x = 0, y = 0, shelfHeight = 0, usedWidth = 0;
  for (size_t i : order) {
    const Size s = sizes[i];
    // Starts a new shelf when the row is full. Two 10x10 sizes with padding 2 give width 18; the
    // second would end at 22, so it goes to (0, 12).
    if (x > 0 && x + s.width > width) {
      y += shelfHeight + padding;
      x = 0;
      shelfHeight = 0;
    }
    packing.places[i] = {x, y};
    usedWidth = std::max(usedWidth, x + s.width);
    x += s.width + padding;
    shelfHeight = std::max(shelfHeight, s.height);
  }
  packing.width = usedWidth;
  packing.height = y + shelfHeight;
  return packing;
}

}  // namespace artgen
