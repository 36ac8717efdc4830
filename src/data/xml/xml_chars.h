#pragma once
// Which texts the stored XML can hold. XML 1.0 holds tab, line feed,
// carriage return and every code point from U+0020 on, except the surrogates
// and U+FFFE/U+FFFF; a stored text is UTF-8. Anything else is refused on
// reading (a character reference included, so "Mi&#0;a" is an error rather
// than "Mi") and never written.

#include <optional>
#include <string>
#include <string_view>

namespace lf::xmlchars {

bool isValidUtf8(std::string_view text);
bool isXmlChar(char32_t code);

// Why `text` cannot be a stored XML document: invalid UTF-8, a character or
// a character reference XML 1.0 cannot hold (with its line and column).
std::optional<std::string> documentProblem(std::string_view text);

// Why a value cannot be written into stored XML, or nothing.
std::optional<std::string> valueProblem(std::string_view value);

}  // namespace lf::xmlchars
