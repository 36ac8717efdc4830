#pragma once
// Helpers for checking rendered pictures by their properties (ink inside a
// box, colours in a region) and for keeping every picture a test makes in
// build/screens/, so a person can look at them.

#include <SDL.h>

#include <string>

#include "platform/sdl/png_io.h"

namespace lf::sdl::testing {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// The surface's pixels as straight RGBA bytes.
RgbaImage toRgba(SDL_Surface* surface);

// The smallest box around pixels with alpha above `threshold` (empty when none).
Box inkBounds(const RgbaImage& image, int threshold = 32);
// Pixels with alpha above `threshold` inside `box`.
int inkedPixels(const RgbaImage& image, Box box, int threshold = 32);
// Pixels inside `box` whose colour differs from `background` by more than
// `tolerance` in any channel (for opaque screenshots).
int differingPixels(const RgbaImage& image, Box box, Rgba background, int tolerance = 24);
// Box around the pixels differing from `background` inside `within`.
Box differingBounds(const RgbaImage& image, Box within, Rgba background, int tolerance = 24);

Rgba pixelAt(const RgbaImage& image, int x, int y);
// Mean colour of a region.
Rgba meanColor(const RgbaImage& image, Box box);

// The picture composited over an opaque colour (text pictures are white on clear).
RgbaImage onBackground(const RgbaImage& image, Rgba background);

// Writes build/screens/<name>.png and returns its path.
std::string saveToScreens(const RgbaImage& image, const std::string& name);

}  // namespace lf::sdl::testing
