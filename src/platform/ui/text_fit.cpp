/*
 * Works out the room a label has and its drawn font size, walking the whole tree when labels in a
 * size group must agree.
 */
#include "platform/ui/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/core/text_measurer.h"
#include "platform/ui/layout.h"

namespace lf {

Vector2 textRoom(const GameObject& object, const Text& text) {
  Rect box = localRect(object);
  // The outline takes room on both sides, and its larger distance counts for both axes: distances
  // 1 and -2 take 4 from width and height alike.
  float inset = text.outline ? 2 * std::max(std::fabs(text.outlineDistance.x), std::fabs(text.outlineDistance.y)) : 0;
  return {std::max(0.0f, box.width - inset), std::max(0.0f, box.height - inset)};
}

int drawnTextSize(const GameObject& object, const Text& text, const TextMeasurer& measurer) {
  int own = text.drawnFontSize(measurer, textRoom(object, text));
  if (text.sizeGroup.empty()) return own;
  int shared = own;
  // Shown labels only: a hidden button's label does not shrink the row.
  auto visit = [&](auto& self, const GameObject& o) -> void {
    if (!o.activeSelf()) return;
    const Text* other = o.getComponent<Text>();
    // The label itself is skipped because its own size is already the starting value.
    if (&o != &object && other && other->enabled() && other->sizeGroup == text.sizeGroup && !other->text.empty())
      shared = std::min(shared, other->drawnFontSize(measurer, textRoom(o, *other)));
    for (const GameObject* child : o.children()) self(self, *child);
  };
  visit(visit, *object.root());
  return shared;
}

}  // namespace lf
