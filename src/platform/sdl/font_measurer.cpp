/*
 * Turns a font size into a whole pixel size of at least 1 and asks the text engine for the extent
 * of a line.
 */
#include "platform/sdl/font_measurer.h"

#include <cmath>

namespace lf::sdl {

Vector2 FontMeasurer::measureLine(std::string_view text, float fontSize) const {
  int size = std::max(1, int(std::lround(fontSize)));
  auto [w, h] = engine_.measure(std::string(text), size, 0);
  if (h == 0) h = int(std::lround(lineHeight(fontSize)));
  return {float(w), float(h)};
}

float FontMeasurer::lineHeight(float fontSize) const {
  int size = std::max(1, int(std::lround(fontSize)));
  TTF_Font* font = engine_.fonts().empty() ? nullptr : engine_.fonts().font(0, size);
  // Without a font the height is estimated: size 20 gives 24.
  return font ? float(TTF_FontLineSkip(font)) : fontSize * 1.2f;
}

}  // namespace lf::sdl
