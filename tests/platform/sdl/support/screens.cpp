/*
 * Measures rendered pictures so that tests can check ink, colours and extents instead of comparing
 * whole images. The public measuring functions supply a pixel test to two shared scans, one for
 * bounds and one for counts, which clip the requested box to the image first. The rest converts
 * surfaces to RGBA, averages or composites colours and saves PNG files.
 */
#include "screens.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace lf::sdl::testing {

RgbaImage toRgba(SDL_Surface* surface) {
  RgbaImage image;
  if (!surface) return image;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!converted) return image;
  image.width = converted->w;
  image.height = converted->h;
  image.pixels.resize(size_t(image.width) * image.height * 4);
  SDL_LockSurface(converted);
  // Rows are copied one at a time because the surface's pitch may include padding, while the
  // image's rows are packed at width * 4 bytes.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(static_cast<const uint8_t*>(converted->pixels) + size_t(y) * converted->pitch, size_t(image.width) * 4,
                image.pixels.begin() + ptrdiff_t(y) * image.width * 4);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

Rgba pixelAt(const RgbaImage& image, int x, int y) {
  // Outside the image the result is all zeros, the same as a fully transparent black pixel.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

namespace {
Box clampBox(const RgbaImage& image, Box b) {
  // Clips by edges, not by size: in a 10 x 10 image, {-3, 2, 5, 4} becomes {0, 2, 2, 4}. A box
  // wholly outside ends with a zero width or height, so the scans' loops do nothing.
  int x0 = std::max(0, b.x), y0 = std::max(0, b.y);
  int x1 = std::min(image.width, b.x + b.w), y1 = std::min(image.height, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

template <typename Pred>
Box boundsWhere(const RgbaImage& image, Box within, Pred pred) {
  within = clampBox(image, within);
  // The bounds start inverted so that the first match sets all four. Clipped coordinates are never
  // negative, so x1 still at -1 means nothing matched. Both ends are inclusive, hence the + 1:
  // matches at x = 3 and x = 7 give a width of 5.
  int x0 = within.x + within.w, y0 = within.y + within.h, x1 = -1, y1 = -1;
  for (int y = within.y; y < within.y + within.h; ++y)
    for (int x = within.x; x < within.x + within.w; ++x)
      if (pred(pixelAt(image, x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

template <typename Pred>
int countWhere(const RgbaImage& image, Box box, Pred pred) {
  box = clampBox(image, box);
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) n += pred(pixelAt(image, x, y)) ? 1 : 0;
  return n;
}

bool differs(Rgba p, Rgba bg, int tolerance) {
  // Alpha is ignored, and a difference equal to the tolerance still counts as the same colour.
  return std::abs(p.r - bg.r) > tolerance || std::abs(p.g - bg.g) > tolerance || std::abs(p.b - bg.b) > tolerance;
}
}  // namespace

Box inkBounds(const RgbaImage& image, int threshold) {
  return boundsWhere(image, {0, 0, image.width, image.height}, [&](Rgba p) { return p.a > threshold; });
}

int inkedPixels(const RgbaImage& image, Box box, int threshold) {
  return countWhere(image, box, [&](Rgba p) { return p.a > threshold; });
}

int differingPixels(const RgbaImage& image, Box box, Rgba background, int tolerance) {
  return countWhere(image, box, [&](Rgba p) { return differs(p, background, tolerance); });
}

Box differingBounds(const RgbaImage& image, Box within, Rgba background, int tolerance) {
  return boundsWhere(image, within, [&](Rgba p) { return differs(p, background, tolerance); });
}

Rgba meanColor(const RgbaImage& image, Box box) {
  box = clampBox(image, box);
  long sum[4] = {0, 0, 0, 0};
  long n = 0;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      Rgba p = pixelAt(image, x, y);
      sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
      ++n;
    }
  // An empty region returns zeros instead of dividing by zero; other means are truncated, so 10
  // and 15 average to 12.
  if (n == 0) return {};
  return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n), int(sum[3] / n)};
}

RgbaImage onBackground(const RgbaImage& image, Rgba bg) {
  RgbaImage out = image;
  for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
    int a = image.pixels[i + 3];
    const int back[3] = {bg.r, bg.g, bg.b};
    // Treats the colour as straight, not premultiplied, alpha. White at alpha 128 over 100 gives
    // (255 * 128 + 100 * 127) / 255 = 177; alpha 0 gives exactly the background and 255 exactly
    // the source.
    for (int k = 0; k < 3; ++k) out.pixels[i + k] = uint8_t((image.pixels[i + k] * a + back[k] * (255 - a)) / 255);
    out.pixels[i + 3] = 255;
  }
  return out;
}

std::string saveToScreens(const RgbaImage& image, const std::string& name) {
  std::filesystem::path file = std::filesystem::path(LF_TEST_BINARY_ROOT) / "screens" / (name + ".png");
  writePng(file, image);
  return file.string();
}

}  // namespace lf::sdl::testing
