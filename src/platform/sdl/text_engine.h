#pragma once
// The text engine: lays out and rasterizes labels with the font chain, with
// best fit, alignment and an outline picture, and keeps recent results so a
// label that did not change costs nothing to draw again.

#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/text_raster.h"

namespace lf::sdl {

enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  int pixelSize = 16;
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;
  bool wrap = true;
  bool bestFit = false;  // shrink (between minSize and pixelSize) to fit the box
  int minSize = 8;
  float lineSpacing = 1.0f;
  int outline = 0;       // pixels; 0 = no outline picture
};

// A rasterized label: where its pictures go inside the box (top-left, pixels).
struct RenderedText {
  SurfacePtr fill;       // white glyphs
  SurfacePtr outline;    // white fattened glyphs, or null
  int x = 0, y = 0;      // of `fill` within the box; `outline` sits at x-outline, y-outline
  int pixelSize = 0;     // the size used (after best fit)
  int width = 0, height = 0;  // text extent
};

class TextEngine {
 public:
  explicit TextEngine(const std::filesystem::path& fontDir);

  FontChain& fonts() { return fonts_; }

  // Layout of `text` in a box of boxWidth x boxHeight pixels.
  TextLayout layout(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight);

  // Rasterized label, aligned within its box. Shared with the cache: valid
  // until the next call.
  const RenderedText& render(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight);

  // Size in pixels of `text` at `pixelSize`, wrapped at maxWidth (0 = never).
  std::pair<int, int> measure(const std::string& text, int pixelSize, int maxWidth);

 private:
  std::string keyOf(const std::string& text, const TextStyle& style, int w, int h) const;

  FontChain fonts_;
  struct Entry {
    RenderedText text;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, Entry> cache_;
  std::list<std::string> ages_;  // most recent first
};

}  // namespace lf::sdl
