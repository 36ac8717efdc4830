#pragma once
// The colour arithmetic of the colour tools: hue/saturation/value, the
// saturation boost of the picker, 8-bit rounding and the hexadecimal text
// the picker's field shows and reads. Plain functions, no scene.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace lf::colour {

struct Hsv {
  float h = 0;  // 0..1 around the wheel
  float s = 0;
  float v = 0;
};

Hsv toHsv(Color c);
// The standard formula, with nothing clamped: a saturation above 1 drives
// the smallest channel below 0. Alpha is 1.
Color fromHsv(Hsv hsv);
Color fromHsv(float h, float s, float v, float a);

// Each channel clamped to 0..1 and moved to the nearest of 256 steps.
Color toBytes(Color c);
float toByte(float channel);
// Red, green and blue multiplied by `factor`'s; alpha the product clamped to 1.
Color multiply(Color c, Color factor);

// The picker's saturation boost: the colour (taken at 8 bits) gains `boost`
// saturation without a limit, goes back to RGB, and each channel is clamped
// and taken at 8 bits. The result is opaque.
Color boostSaturation(Color c, float boost);

// "RRGGBBAA", upper case, no "#", channels clamped and rounded to 8 bits.
std::string toHex(Color c);
// RGB, RGBA, RRGGBB or RRGGBBAA hexadecimal digits, with or without a
// leading "#"; a short form doubles each digit, a missing alpha is opaque.
// Nothing for any other text (another length, a stray character, spaces).
std::optional<Color> parseHex(std::string_view text);

}  // namespace lf::colour
