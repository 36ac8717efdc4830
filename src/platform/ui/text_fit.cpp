#include "platform/ui/text_fit.h"

#include <algorithm>

namespace lf {

int bestFitSize(std::string_view text, const FitRequest& request, const MeasureText& measure) {
  int lo = std::max(1, request.minSize);
  int hi = std::max(lo, request.maxSize);
  auto fits = [&](int size) {
    Vector2 s = measure(text, float(size), request.wrap ? request.box.x : 0.0f);
    return s.x <= request.box.x + 0.01f && s.y <= request.box.y + 0.01f;
  };
  if (!fits(lo)) return lo;
  // Text size grows with the font size, so the sizes that fit are a prefix.
  while (lo < hi) {
    int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) lo = mid; else hi = mid - 1;
  }
  return lo;
}

}  // namespace lf
