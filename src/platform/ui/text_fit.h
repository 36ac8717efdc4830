#pragma once
// Best fit: the largest whole font size at which a text fits its rectangle.

#include <functional>
#include <string_view>

#include "platform/math.h"

namespace lf {

// Size of `text` at `fontSize`, wrapped at `wrapWidth` (no wrapping when 0).
using MeasureText = std::function<Vector2(std::string_view text, float fontSize, float wrapWidth)>;

struct FitRequest {
  Vector2 box;          // the rectangle to fill, canvas units
  bool wrap = true;     // wrap at the box width
  int minSize = 1;
  int maxSize = 40;
};

// The largest size in [minSize, maxSize] whose measured text fits the box, or
// minSize when none does (the text then overflows, as players expect).
int bestFitSize(std::string_view text, const FitRequest& request, const MeasureText& measure);

}  // namespace lf
