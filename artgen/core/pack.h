#pragma once
// Places rectangles into one atlas, deterministically (same sizes, same layout).

#include <vector>

namespace artgen {

struct PackedRect {
  int x = 0, y = 0;
};
struct Packing {
  int width = 1, height = 1;        // atlas size in pixels
  std::vector<PackedRect> places;   // one per input size, in input order
};
struct Size {
  int width = 0, height = 0;
};

// Shelf packing: tallest first, left to right, `padding` pixels apart. Empty sizes
// get place (0, 0) and take no room.
Packing pack(const std::vector<Size>& sizes, int padding = 2);

}  // namespace artgen
