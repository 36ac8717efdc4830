#pragma once
// The size a label is drawn at, and the room it has: what the renderer and
// the text-fit check agree on.

#include "platform/math.h"

namespace lf {

class GameObject;
class Text;
class TextMeasurer;

// The room a label's text has inside its box (an outline is drawn inside it).
Vector2 textRoom(const GameObject& object, const Text& text);

// The font size, in canvas units, the label is drawn at: its own (or its
// best fit), or for a label of a size group the smallest best fit among the
// group's shown labels under the same canvas.
int drawnTextSize(const GameObject& object, const Text& text, const TextMeasurer& measurer);

}  // namespace lf
