#include "data/names/file_safe.h"

#include <string_view>

namespace lf {
namespace {

// The length of the UTF-8 sequence starting with `lead`, or 0 when it is no
// lead byte (a continuation byte or an invalid one).
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Left-to-right and right-to-left marks, embeddings, overrides and isolates:
// shown in a file list they turn the rest of the name around.
bool isBidiControl(std::string_view sequence) {
  static constexpr std::string_view kControls[] = {"\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D",
                                                   "\u202E", "\u2066", "\u2067", "\u2068", "\u2069", "\u061C"};
  for (std::string_view c : kControls)
    if (sequence == c) return true;
  return false;
}

}  // namespace

std::string fileSafeName(const std::string& text) {
  std::string name;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = sequenceLength(lead);
    bool whole = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    std::string_view sequence(text.data() + i, whole ? n : 1);
    bool bad = !whole || lead < 0x20 || lead == 0x7F || lead == '/' || lead == '\\' || isBidiControl(sequence) ||
               (n == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);  // C1 controls
    std::string piece = bad ? std::string("_") : std::string(sequence);
    if (name.size() + piece.size() > kFileSafeMaxBytes - (name.empty() || name.front() != '.' ? 0 : 1)) break;
    name += piece;
    i += sequence.size();
  }
  if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
  return name;
}

}  // namespace lf
