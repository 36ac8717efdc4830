#pragma once
// Lays out a text into lines of shaped runs: paragraphs split on newlines,
// bidirectional order (FriBidi), one font per run from the fallback chain,
// greedy wrapping at spaces, in-word hyphens and between CJK characters (a
// word wider than the line is cut, with a hyphen). Sizes in pixels.

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/font_chain.h"

namespace lf::sdl {

// A piece of one line drawn with one font in one direction.
struct TextRun {
  int face = 0;
  std::string utf8;          // logical order; the shaper reverses RTL runs itself
  bool rightToLeft = false;
  Script script = Script::Common;
  int x = 0;                 // left edge within the line, visual order
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // visual order, left to right
  int width = 0;
  int ascent = 0;
  int height = 0;
  int y = 0;                  // top within the layout
  bool rightToLeft = false;   // paragraph direction
};

struct TextLayout {
  std::vector<TextLine> lines;
  int pixelSize = 0;
  int width = 0;   // widest line
  int height = 0;  // all lines
  bool cutWords = false;  // a word too wide for a line was cut inside
};

struct LayoutRequest {
  int pixelSize = 16;
  int maxWidth = 0;          // 0: never wrap
  float lineSpacing = 1.0f;  // multiple of each font's line height
};

TextLayout layoutText(FontChain& fonts, std::string_view utf8, const LayoutRequest& request);

// The largest size in [minSize, maxSize] whose layout fits within
// width x height (wrapping at `width` when `wrap`) with every word whole;
// else the largest that fits with a word cut; minSize when none does.
TextLayout layoutToFit(FontChain& fonts, std::string_view utf8, LayoutRequest request, int minSize,
                       int maxSize, int width, int height, bool wrap);

}  // namespace lf::sdl
