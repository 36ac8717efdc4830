#pragma once
// Measures text for wrapping and best fit. The window's renderer measures
// with real fonts; headless runs use an approximation.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/math.h"

namespace lf {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height of one line (no wrapping) at `fontSize`.
  virtual Vector2 measureLine(std::string_view text, float fontSize) const = 0;
  virtual float lineHeight(float fontSize) const = 0;

  // The lines `text` breaks into at `wrapWidth` (<= 0: only at line breaks).
  // Breaks between words; a word wider than the width is broken inside.
  std::vector<std::string> wrap(std::string_view text, float fontSize, float wrapWidth) const;
  // Size of the whole text, wrapped at `wrapWidth`.
  Vector2 measure(std::string_view text, float fontSize, float wrapWidth, float lineSpacing = 1) const;
  // The largest size in [minSize, maxSize] at which the text fits `box`
  // with every word whole, else the largest at which it fits with a word
  // cut (minSize when none does).
  int bestFit(std::string_view text, Vector2 box, int minSize, int maxSize, bool wrapLines,
              float lineSpacing = 1) const;
};

// Headless approximation: Latin-width characters are 0.55 of the font size,
// wide scripts (CJK, kana) 1.0; lines are 1.2 font sizes high.
class ApproximateTextMeasurer : public TextMeasurer {
 public:
  Vector2 measureLine(std::string_view text, float fontSize) const override;
  float lineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

}  // namespace lf
