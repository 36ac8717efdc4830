#pragma once
// Editing the text of an input field: typed text at the cursor, the input
// method's composition shown at the cursor until committed, deletion and
// cursor moves. Positions count code points of the UTF-8 text, so a
// character of any script is one step.

#include <string>
#include <string_view>

#include "platform/core/utf8.h"  // codePointCount, byteOffset for field text

namespace lf {

class TextEditing {
 public:
  explicit TextEditing(std::string text = {}, int characterLimit = 0);

  const std::string& text() const { return text_; }
  // The text as shown: the composition inserted at the cursor.
  std::string shown() const;
  const std::string& composition() const { return composition_; }
  int cursor() const { return cursor_; }
  int length() const;
  // 0 = no limit.
  int characterLimit() const { return limit_; }

  // Replaces the whole text; the cursor goes to its end.
  void setText(std::string_view text);
  // Inserts at the cursor, cut to the character limit; ends any composition.
  // Returns true when the text changed.
  bool insert(std::string_view utf8);
  void setComposition(std::string_view utf8);
  bool backspace();
  bool deleteForward();
  void left();
  void right();
  void setCursor(int position);
  void home() { cursor_ = 0; }
  void end() { cursor_ = length(); }

 private:
  std::string text_;
  std::string composition_;
  int cursor_ = 0;
  int limit_ = 0;
};

// The text without malformed UTF-8 bytes and control characters: what a
// single-line field accepts.
std::string cleanTyped(std::string_view utf8);

}  // namespace lf
