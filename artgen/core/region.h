#pragma once

namespace artgen {

// A rectangle in units inside a picture's box (x, y of the top-left corner, y down).
struct Region {
  double x = 0, y = 0, w = 0, h = 0;
};

}  // namespace artgen
