#pragma once
// How a label is laid out in window pixels: its style at a scale, the one
// size its size group shares, and where an input field's caret goes.

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/math.h"
#include "platform/sdl/text_engine.h"

namespace lf {
class GameObject;
class InputField;
class Text;
}  // namespace lf

namespace lf::sdl {

// A label's style and box in pixels when drawn at `scale` pixels per unit.
struct PixelLabel {
  TextStyle style;
  int boxWidth = 1, boxHeight = 1;
};
PixelLabel pixelLabel(const GameObject& object, const Text& text, float scale);

// The pixel size the labels of one size group share: the largest at which
// every shown label of the group under the same canvas fits its own box
// (whole words first), so a row never mixes sizes. Kept per frame.
class SizeGroups {
 public:
  explicit SizeGroups(TextEngine& text) : text_(text) {}
  // Call at the start of each frame: labels may have changed.
  void newFrame() { shared_.clear(), resized_ = false; }
  // The size `text` (a label of a group) draws at, at `scale`.
  int pixelSize(const GameObject& object, const Text& text, float scale);
  // A group's size this frame differs from the one it was last drawn at:
  // labels of the group that did not change themselves look different too.
  bool resized() const { return resized_; }

 private:
  using Key = std::tuple<const GameObject*, std::string, int>;
  TextEngine& text_;
  std::map<Key, int> shared_, last_;
  bool resized_ = false;
};

// The input field whose shown text `text` is, when its caret shows now.
const InputField* caretShownIn(const GameObject& object, const Text& text);

// The caret's box in the label's local units: a thin bar at the insertion
// point of the field's shown text, on the right side of the text before it
// in a left-to-right line and on its left in a right-to-left one.
Rect caretBox(TextEngine& engine, const GameObject& object, const InputField& field, const PixelLabel& label,
              float scale);

}  // namespace lf::sdl
