#include "data/xml/xml_chars.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lf::xmlchars {
namespace {

// The code point at text[i] and its length; length 0 when malformed.
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& code) {
  auto byte = static_cast<unsigned char>(text[i]);
  std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  std::uint32_t value = length == 1 ? byte : byte & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code = value;
  return length;
}

std::string where(std::string_view text, std::size_t offset) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string codeName(std::uint64_t code) {
  char name[24];
  std::snprintf(name, sizeof name, "U+%04llX", static_cast<unsigned long long>(code));
  return name;
}

// The number of a character reference "&#...;" starting at text[i], or
// nothing when the text there is no complete reference (pugixml reports it).
std::optional<std::uint64_t> referenceAt(std::string_view text, std::size_t i, std::size_t& end) {
  if (text.compare(i, 2, "&#") != 0) return std::nullopt;
  std::size_t start = i + 2;
  int base = 10;
  if (start < text.size() && text[start] == 'x') {
    base = 16;
    ++start;
  }
  std::size_t semicolon = text.find(';', start);
  // Any number of digits is a reference (the parser reads them all, wrapping
  // round); too many for 64 bits is out of range below.
  if (semicolon == std::string_view::npos || semicolon == start) return std::nullopt;
  std::uint64_t value = 0;
  auto [stop, ec] = std::from_chars(text.data() + start, text.data() + semicolon, value, base);
  if (stop != text.data() + semicolon) return std::nullopt;
  end = semicolon + 1;
  if (ec == std::errc::result_out_of_range) return std::uint64_t(-1);
  return value;
}

// Length of the run from `i` of bytes that need no decoding: printable ASCII
// other than '&', tab, line feed and carriage return. Most stored text is
// such runs, so they are tested sixteen bytes at a time (the compiler's
// vector types become SSE2 or NEON).
std::size_t plainRunAt(std::string_view text, std::size_t i) {
  // Signed bytes: every non-ASCII byte is below 0x20 too.
  using Bytes = signed char __attribute__((vector_size(16)));
  using Lanes = std::uint64_t __attribute__((vector_size(16)));
  auto needsLook = [](const char* at) {
    Bytes v;
    std::memcpy(&v, at, 16);
    return ((v < 0x20) & (v != '\t') & (v != '\n') & (v != '\r')) | (v == '&');
  };
  auto any = [](auto flags) {
    Lanes lanes;
    std::memcpy(&lanes, &flags, 16);
    return (lanes[0] | lanes[1]) != 0;
  };
  const std::size_t start = i;
  const char* data = text.data();
  while (i + 64 <= text.size() &&
         !any(needsLook(data + i) | needsLook(data + i + 16) | needsLook(data + i + 32) | needsLook(data + i + 48))) {
    i += 64;
  }
  while (i + 16 <= text.size() && !any(needsLook(data + i))) i += 16;
  for (; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    bool plain = (byte >= 0x20 && byte < 0x80 && byte != '&') || byte == '\t' || byte == '\n' || byte == '\r';
    if (!plain) break;
  }
  return i - start;
}

}  // namespace

bool isXmlChar(char32_t code) {
  if (code < 0x20) return code == 0x09 || code == 0x0A || code == 0x0D;
  if (code >= 0xD800 && code <= 0xDFFF) return false;
  if (code == 0xFFFE || code == 0xFFFF) return false;
  return code <= 0x10FFFF;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    std::size_t length = decodeAt(text, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::optional<std::string> documentProblem(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    i += plainRunAt(text, i);
    if (i == text.size()) break;
    char32_t code = 0;
    std::size_t length = decodeAt(text, i, code);
    if (length == 0) return "not valid UTF-8 at " + where(text, i);
    if (!isXmlChar(code)) return "the character " + codeName(code) + " at " + where(text, i) + " cannot be in XML";
    std::size_t end = 0;
    if (code == '&') {
      if (auto reference = referenceAt(text, i, end)) {
        if (*reference > 0x10FFFF || !isXmlChar(static_cast<char32_t>(*reference))) {
          return "the character reference " + std::string(text.substr(i, end - i)) + " at " + where(text, i) +
                 " names a character XML cannot hold";
        }
      }
    }
    i += length;
  }
  return std::nullopt;
}

std::optional<std::string> valueProblem(std::string_view value) {
  for (std::size_t i = 0; i < value.size();) {
    i += plainRunAt(value, i);
    if (i == value.size()) break;
    char32_t code = 0;
    std::size_t length = decodeAt(value, i, code);
    if (length == 0) return "the text is not valid UTF-8";
    if (!isXmlChar(code)) return "the text holds " + codeName(code) + ", which XML cannot hold";
    i += length;
  }
  return std::nullopt;
}

}  // namespace lf::xmlchars
