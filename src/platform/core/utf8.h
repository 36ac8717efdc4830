#pragma once
// UTF-8 helpers shared by every piece of text code: decoding to code points
// and back, and counting and indexing code points in stored text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Code points of `text`; a damaged byte stands for itself as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(const std::vector<char32_t>& codepoints);
std::size_t utf8Length(std::string_view text);

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when the
// bytes there are malformed.
std::size_t sequenceLength(std::string_view text, std::size_t i);
// Code points in a UTF-8 text (a malformed byte counts as one).
int codePointCount(std::string_view utf8);
// Byte offset of code point `index` (the size when past the end).
std::size_t byteOffset(std::string_view utf8, int index);

}  // namespace lf
