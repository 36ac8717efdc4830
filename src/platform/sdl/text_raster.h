#pragma once
// Turns a laid-out text into a white picture whose alpha is the glyph
// coverage (colour comes from tinting when drawn). An outline picture is the
// same text drawn with fattened glyphs, `outline` pixels on every side.

#include <SDL.h>

#include "platform/sdl/text_layout.h"

namespace lf::sdl {

enum class HAlign { Left, Center, Right };

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Lines are aligned within the widest line. The result is layout.width +
// 2*outline by layout.height + 2*outline pixels (null for empty text).
SurfacePtr rasterizeText(FontChain& fonts, const TextLayout& layout, HAlign align, int outline = 0);

}  // namespace lf::sdl
