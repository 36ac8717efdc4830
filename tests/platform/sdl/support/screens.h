#pragma once
// Helpers the window tests share: the picture gallery folder, saving SDL
// surfaces into it, and reading coverage and colours out of pictures.

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/sdl/png_io.h"

namespace lf::sdl::testing {

// build/screens/, created on first use.
std::filesystem::path screensDir();

// Converts any surface to straight RGBA and writes screens/<name>.png.
void saveToScreens(SDL_Surface* surface, const std::string& name);
void saveToScreens(const RgbaImage& image, const std::string& name);

RgbaImage toRgba(SDL_Surface* surface);

// The picture composed over an opaque colour, so white glyphs can be seen.
RgbaImage onBackground(const RgbaImage& image, SDL_Color background);

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// Pixels whose alpha (or, for opaque pictures, distance from `background`) is
// above a small threshold, counted inside `box`.
int inkedPixels(const RgbaImage& image, Box box);
int inkedPixelsAgainst(const RgbaImage& image, Box box, SDL_Color background);

// Bounding box of the pixels with alpha above a threshold; w = 0 when none.
Box inkBounds(const RgbaImage& image);

// Mean colour of a region, channels 0..255.
struct Mean {
  double r = 0, g = 0, b = 0, a = 0;
};
Mean meanColor(const RgbaImage& image, Box box);

}  // namespace lf::sdl::testing
