/*
 * Converts colours between RGB, HSV and hexadecimal text, with channels and hue as fractions of 1.
 * Values may leave that range between steps; toByte brings them back and rounds to steps of 1/255.
 */
#include "tools/colour/colour_math.h"

#include <algorithm>
#include <cmath>

namespace lf::colour {

Hsv toHsv(Color c) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  Hsv out;
  out.v = mx;
  out.s = mx > 0 ? d / mx : 0;
  // A grey has no hue, and dividing by a zero `d` must be avoided.
  if (d <= 0) return out;
  float h;
  if (mx == c.r) h = (c.g - c.b) / d;
  else if (mx == c.g) h = 2 + (c.b - c.r) / d;
  else h = 4 + (c.r - c.g) / d;
  h /= 6;
  // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, stored as 0.917.
  if (h < 0) h += 1;
  out.h = h;
  return out;
}

Color fromHsv(float h, float s, float v, float a) {
  const float c = v * s;
  // Hue 1 wraps round to 0, and a negative hue counts as 0.
  const float sector = std::fmod(std::max(0.0f, h), 1.0f) * 6;
  const float x = c * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
  // A saturation above 1 makes `m` negative: v = 1 and s = 1.25 give -0.25, which toByte later
  // clamps to 0.
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(sector)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, a};
}

Color fromHsv(Hsv hsv) { return fromHsv(hsv.h, hsv.s, hsv.v, 1); }

float toByte(float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255; }

Color toBytes(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// Only alpha is capped at 1; the other channels can exceed it with a factor above 1.
Color multiply(Color c, Color f) { return {c.r * f.r, c.g * f.g, c.b * f.b, std::min(1.0f, c.a * f.a)}; }

Color boostSaturation(Color c, float boost) {
  Hsv hsv = toHsv(toBytes(c));
  hsv.s += boost;
  Color out = toBytes(fromHsv(hsv));
  out.a = 1;
  return out;
}

// Gives eight digits, alpha last and no "#", a form parseHex reads back.
std::string toHex(Color c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (float ch : {c.r, c.g, c.b, c.a}) {
    const int byte = int(std::lround(std::clamp(ch, 0.0f, 1.0f) * 255));
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

namespace {

int digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> parseHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  int values[8];
  for (std::size_t i = 0; i < n; ++i)
    if ((values[i] = digit(text[i])) < 0) return std::nullopt;
  const bool shortForm = n <= 4;
  const std::size_t channels = shortForm ? n : n / 2;
  // Alpha stays 255 when the text has only three or six digits.
  int bytes[4] = {0, 0, 0, 255};
  // A single digit stands for itself doubled: "8" becomes 8 * 17 = 136, the same as "88".
  for (std::size_t k = 0; k < channels; ++k)
    bytes[k] = shortForm ? values[k] * 17 : values[2 * k] * 16 + values[2 * k + 1];
  return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace lf::colour
