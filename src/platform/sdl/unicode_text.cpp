/*
 * Sorts code points by fixed ranges and short mark lists, enough to split text into runs and wrap
 * it. scriptOf is the base: breaksAroundFreely builds on it to allow breaks without spaces, and
 * mayBreakBetween separately vetoes those that would strand a mark. The functions keep no state
 * between calls.
 */
#include "platform/sdl/unicode_text.h"

#include <vector>

#include "platform/core/utf8.h"

namespace lf::sdl {

// The engine's decoder and encoder, in the string form the text layout works in.
std::u32string decodeUtf8(std::string_view text) {
  // The lf:: is needed: unqualified, the name would find this function and call itself forever.
  std::vector<char32_t> codepoints = lf::decodeUtf8(text);
  return {codepoints.begin(), codepoints.end()};
}

std::string encodeUtf8(std::u32string_view text) {
  return lf::encodeUtf8(std::vector<char32_t>(text.begin(), text.end()));
}

Script scriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Script::Latin;
  // ASCII letters are already gone, so digits, punctuation and signs below 0xC0 end here: '7' is
  // Common while 0xE9 (é) goes on to Latin.
  if (c < 0xC0) return Script::Common;
  if (c <= 0x24F || (c >= 0x1E00 && c <= 0x1EFF)) return c == 0xD7 || c == 0xF7 ? Script::Common : Script::Latin;
  if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
  if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0xFB50 && c <= 0xFDFF) ||
      (c >= 0xFE70 && c <= 0xFEFF)) {
    // Arabic-Indic digits and the Arabic comma are shared with the text around them.
    if (c == 0x60C || (c >= 0x660 && c <= 0x669)) return Script::Common;
    return Script::Arabic;
  }
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
    return Script::Kana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x20000 && c <= 0x2FFFF))
    return Script::Han;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return Script::Hangul;
  return Script::Common;
}

const char* scriptTag(Script script) {
  switch (script) {
    case Script::Latin: return "Latn";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Han: return "Hani";
    case Script::Kana: return "Kana";
    case Script::Hangul: return "Hang";
    case Script::Common: break;
  }
  // Also reached by a value outside the enum.
  return "Zyyy";
}

bool breaksAroundFreely(char32_t c) {
  Script s = scriptOf(c);
  // Hangul is left out, so Korean syllables get no free breaks here. The last range stops at
  // 0xFF65 because kana resumes at 0xFF66.
  return s == Script::Han || s == Script::Kana || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65);
}

namespace {

// Marks that may not begin a line.
bool closesLine(char32_t c) {
  static constexpr std::u32string_view kNoStart =
      U"、。，．,.：；:;！？!?）)］]｝}〕〉》」』】〙〗〟’”｠»ゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻‐゠–〜～‼⁇⁈⁉・";
  return kNoStart.find(c) != std::u32string_view::npos;
}

// Marks that may not end a line.
bool opensLine(char32_t c) {
  static constexpr std::u32string_view kNoEnd = U"（(［[｛{〔〈《「『【〘〖〝‘“｟«";
  return kNoEnd.find(c) != std::u32string_view::npos;
}

}  // namespace

// Order matters: '字' then '。' is refused, as is '「' then '字', but '。' then '字' may break.
bool mayBreakBetween(char32_t before, char32_t after) { return !closesLine(after) && !opensLine(before); }

bool isInvisibleFormat(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

}  // namespace lf::sdl
