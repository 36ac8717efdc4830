#pragma once
// Small Unicode helpers for the text engine: UTF-8 <-> code points and the
// script a code point belongs to (enough to pick a font and shaping rules).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lf::sdl {

// Decodes UTF-8; malformed bytes become U+FFFD so damaged text still draws.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

enum class Script { Common, Latin, Cyrillic, Arabic, Han, Kana, Hangul };

Script scriptOf(char32_t c);

// Four-letter ISO 15924 tag used for shaping ("Latn", "Arab", ...).
const char* scriptTag(Script script);

// True where a line may break before `c` even without a space (CJK text).
bool breaksAroundFreely(char32_t c);
// The Chinese and Japanese line-breaking rules: a line never starts with a
// closing mark ("。", "、", a closing bracket, a small kana, a prolonged sound
// mark...) and never ends with an opening bracket. False when a break between
// `before` and `after` would break them.
bool mayBreakBetween(char32_t before, char32_t after);
bool isSpace(char32_t c);
// Zero-width joiners, non-joiners and direction marks.
bool isInvisibleFormat(char32_t c);

}  // namespace lf::sdl
