/*
 * Computes capture rectangles in fractional screen coordinates from the screen's size alone, then
 * turns them into whole pixels that lie on the screen.
 */
#include "media/capture_area.h"

#include <algorithm>
#include <cmath>

namespace lf::media {

CaptureArea iconArea(ScreenSize s) {
  const int W = s.width, H = s.height;
  CaptureArea a;
  a.width = a.height = W / 4;
  if (W <= 0 || H <= 0) return a;
  // 3 * (W / 8) alone would centre the square; the first term shifts it right by 11/2048 of the
  // height, about 12.9 pixels when H is 2400.
  a.x = 11.0f / (2048.0f / float(H)) + float(3 * (W / 8));
  const float p = s.proporcion();
  const int f = p > 2.0f ? H / 8 : (p >= 1.7f ? H / 7 : H / 15);
  a.y = (H - W / 4) - f;
  return a;
}

CaptureArea pictureArea(ScreenSize s) {
  const int W = s.width, H = s.height;
  CaptureArea a;
  a.width = W;
  // Rounded to the nearest integer, halves to even (the default rounding mode).
  a.height = int(std::nearbyint(double(H / 2) * 0.48 + double(H / 2)));
  a.x = 0;
  a.y = std::nearbyint(double(H / 2) * 0.52);
  return a;
}

CaptureArea captureArea(std::string_view tipo, ScreenSize screen) {
  return tipo == "icon" ? iconArea(screen) : pictureArea(screen);
}

PixelArea pixelsToRead(const CaptureArea& area, ScreenSize s) {
  PixelArea p;
  // The size is limited first, so the position's upper bound leaves room for the whole area and
  // cannot be negative.
  p.width = std::clamp(area.width, 0, std::max(s.width, 0));
  p.height = std::clamp(area.height, 0, std::max(s.height, 0));
  p.x = std::clamp(int(std::floor(area.x)), 0, std::max(s.width - p.width, 0));
  p.y = std::clamp(int(std::floor(area.y)), 0, std::max(s.height - p.height, 0));
  return p;
}

}  // namespace lf::media
