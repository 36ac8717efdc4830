#pragma once
// A small writer of the stored XML layout: the declaration line, two spaces
// per level, LF between lines and none after the last, " />" for empty
// elements. Names and attribute texts are written as given; element text is
// escaped.

#include <string>
#include <string_view>
#include <vector>

namespace lf {

class XmlWriter {
 public:
  // Starts the text with the declaration line.
  explicit XmlWriter(std::size_t expectedSize = 256);
  // A part of a text: no declaration, and the first element opened `depth`
  // levels in (an entry of a list is one level in), written as it would be
  // there.
  static XmlWriter part(std::size_t depth, std::size_t expectedSize);

  // Opens the root of a record or list: it carries the two namespace
  // declarations.
  void startRoot(std::string_view name);
  // Opens an element; `attributes` is raw text such as ` xsi:type="X"`.
  void start(std::string_view name, std::string_view attributes = {});
  // Closes the innermost open element (as " />" when nothing was inside).
  void end();

  // One-line elements with a simple value.
  void text(std::string_view name, std::string_view value);
  void number(std::string_view name, int value);
  void number(std::string_view name, float value);
  void number(std::string_view name, double value);
  void boolean(std::string_view name, bool value);
  // An absent entry of a text array: <name xsi:nil="true" />.
  void nil(std::string_view name);

  // Where the next element begins in the text: the open element's start is
  // finished first, so call it only before writing a child into it.
  std::size_t childStart() {
    closePendingStart();
    return out_.size();
  }
  std::size_t size() const { return out_.size(); }

  // The finished text. Every opened element must have been closed.
  std::string take() { return std::move(out_); }

 private:
  void beginLine(std::string_view name);
  void closePendingStart();
  void appendEscaped(std::string_view value);
  void finishLeaf(std::string_view name, std::string_view value);

  std::string out_;
  std::vector<std::string_view> open_;
  bool startPending_ = false;
  std::string scratch_;
};

}  // namespace lf
