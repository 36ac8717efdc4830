#include "screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lf::sdl::testing {

std::filesystem::path screensDir() {
  std::filesystem::path dir = std::filesystem::path(LF_TEST_BINARY_ROOT) / "screens";
  std::filesystem::create_directories(dir);
  return dir;
}

RgbaImage toRgba(SDL_Surface* surface) {
  RgbaImage image;
  if (!surface) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(size_t(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.pixels[size_t(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

RgbaImage onBackground(const RgbaImage& image, SDL_Color bg) {
  RgbaImage out = image;
  for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
    int a = out.pixels[i + 3];
    const uint8_t back[3] = {bg.r, bg.g, bg.b};
    for (int c = 0; c < 3; ++c) out.pixels[i + c] = uint8_t((out.pixels[i + c] * a + back[c] * (255 - a)) / 255);
    out.pixels[i + 3] = 255;
  }
  return out;
}

void saveToScreens(const RgbaImage& image, const std::string& name) {
  std::string error;
  EXPECT_TRUE(writePng(screensDir() / (name + ".png"), image, &error)) << error;
}

void saveToScreens(SDL_Surface* surface, const std::string& name) { saveToScreens(toRgba(surface), name); }

namespace {
const uint8_t* pixelAt(const RgbaImage& image, int x, int y) { return &image.pixels[(size_t(y) * image.width + x) * 4]; }

template <typename F>
void forEach(const RgbaImage& image, Box box, F f) {
  for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.w); ++x) f(pixelAt(image, x, y));
}
}  // namespace

int inkedPixels(const RgbaImage& image, Box box) {
  int count = 0;
  forEach(image, box, [&](const uint8_t* p) { count += p[3] > 32; });
  return count;
}

int inkedPixelsAgainst(const RgbaImage& image, Box box, SDL_Color bg) {
  int count = 0;
  forEach(image, box, [&](const uint8_t* p) {
    count += std::abs(p[0] - bg.r) + std::abs(p[1] - bg.g) + std::abs(p[2] - bg.b) > 60;
  });
  return count;
}

Box inkBounds(const RgbaImage& image) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (pixelAt(image, x, y)[3] > 32) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Mean meanColor(const RgbaImage& image, Box box) {
  Mean m;
  int n = 0;
  forEach(image, box, [&](const uint8_t* p) {
    m.r += p[0], m.g += p[1], m.b += p[2], m.a += p[3];
    ++n;
  });
  if (n > 0) m.r /= n, m.g /= n, m.b /= n, m.a /= n;
  return m;
}

}  // namespace lf::sdl::testing
