/*
 * Converts between UTF-8 bytes and code points, and measures text in code points without decoding
 * it. decodeUtf8() and encodeUtf8() work on whole texts, while codePointCount() and byteOffset()
 * walk the bytes with sequenceLength(). Malformed input never stops a walk: a bad byte is stepped
 * over singly.
 */
#include "platform/core/utf8.h"

#include <algorithm>

namespace lf {

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The leading bits give the number of continuation bytes; -1 marks a byte that cannot start a
    // sequence. For C3 A9, extra is 1, c starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + std::size_t(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if ((n & 0xC0) != 0x80)
        ok = false;
      else
        c = (c << 6) | (n & 0x3F);
    }
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      // A damaged byte stands for itself as U+FFFD; the rest is read on.
      out.push_back(U'\uFFFD');
      // Advancing one byte lets a valid character right after the damage survive; a cut-off E2 82
      // yields two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(c);
    i += std::size_t(extra) + 1;
  }
  return out;
}

std::string encodeUtf8(const std::vector<char32_t>& codepoints) {
  std::string out;
  for (char32_t c : codepoints) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

// Requires i < s.size(), since s[i] is read before any check.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

int codePointCount(std::string_view utf8) {
  int count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++count) i += std::max<std::size_t>(1, sequenceLength(utf8, i));
  return count;
}

std::size_t byteOffset(std::string_view utf8, int index) {
  std::size_t i = 0;
  // The minimum step of 1 keeps the loop moving when sequenceLength() returns 0. An index of zero
  // or less gives offset 0.
  for (int k = 0; k < index && i < utf8.size(); ++k) i += std::max<std::size_t>(1, sequenceLength(utf8, i));
  return std::min(i, utf8.size());
}

}  // namespace lf
