#pragma once
// Measures text with the real font chain, in canvas units (a font size of
// 40 units is measured as 40 pixels), so interface layout wraps and fits
// text the way the renderer will draw it.

#include "platform/core/text_measurer.h"
#include "platform/sdl/text_engine.h"

namespace lf::sdl {

class FontMeasurer : public TextMeasurer {
 public:
  // `engine` must outlive the measurer.
  explicit FontMeasurer(TextEngine& engine) : engine_(engine) {}
  Vector2 measureLine(std::string_view text, float fontSize) const override;
  float lineHeight(float fontSize) const override;

 private:
  TextEngine& engine_;
};

}  // namespace lf::sdl
