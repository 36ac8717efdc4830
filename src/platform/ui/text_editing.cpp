/*
 * Holds an input field's text and cursor, with the cursor counted in code points and turned into a
 * byte offset just before each edit. Text coming in through setText, insert or setComposition
 * first passes cleanTyped. A composition stays apart from the stored text until insert or setText
 * clears it.
 */
#include "platform/ui/text_editing.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace lf {

std::string cleanTyped(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = sequenceLength(utf8, i);
    if (n == 0) {
      // A malformed byte is skipped alone, so decoding resumes at the very next byte.
      ++i;
      continue;
    }
    auto first = static_cast<unsigned char>(utf8[i]);
    bool c0 = n == 1 && (first < 0x20 || first == 0x7F);
    bool c1 = n == 2 && first == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;  // U+0080..U+009F
    // Matches U+FFFE and U+FFFF, encoded EF BF BE and EF BF BF.
    bool nonCharacter = n == 3 && utf8.substr(i, 2) == "\xEF\xBF" && static_cast<unsigned char>(utf8[i + 2]) >= 0xBE;
    if (!c0 && !c1 && !nonCharacter) out.append(utf8.substr(i, n));
    i += n;
  }
  return out;
}

TextEditing::TextEditing(std::string text, int characterLimit) : limit_(std::max(characterLimit, 0)) {
  setText(text);
}

std::string TextEditing::shown() const {
  if (composition_.empty()) return text_;
  std::string s = text_;
  s.insert(byteOffset(s, cursor_), composition_);
  return s;
}

int TextEditing::length() const { return codePointCount(text_); }

void TextEditing::setText(std::string_view text) {
  text_ = cleanTyped(text);
  // Cutting at a code point's offset keeps a multi-byte character from being split.
  if (limit_ > 0 && codePointCount(text_) > limit_) text_.resize(byteOffset(text_, limit_));
  composition_.clear();
  cursor_ = length();
}

bool TextEditing::insert(std::string_view utf8) {
  composition_.clear();
  std::string add = cleanTyped(utf8);
  if (limit_ > 0) {
    // With limit 5 and 3 characters present, only the first 2 typed ones go in; a full field takes
    // none and insert returns false.
    int room = std::max(0, limit_ - length());
    add.resize(byteOffset(add, room));
  }
  if (add.empty()) return false;
  text_.insert(byteOffset(text_, cursor_), add);
  cursor_ += codePointCount(add);
  return true;
}

void TextEditing::setComposition(std::string_view utf8) { composition_ = cleanTyped(utf8); }

bool TextEditing::backspace() {
  if (cursor_ == 0) return false;
  size_t from = byteOffset(text_, cursor_ - 1);
  text_.erase(from, byteOffset(text_, cursor_) - from);
  --cursor_;
  return true;
}

bool TextEditing::deleteForward() {
  if (cursor_ >= length()) return false;
  size_t from = byteOffset(text_, cursor_);
  text_.erase(from, byteOffset(text_, cursor_ + 1) - from);
  return true;
}

void TextEditing::setCursor(int position) { cursor_ = std::clamp(position, 0, length()); }

void TextEditing::left() { cursor_ = std::max(0, cursor_ - 1); }
void TextEditing::right() { cursor_ = std::min(length(), cursor_ + 1); }

}  // namespace lf
