#pragma once
// Layout that parents impose on their children: a grid places its active
// children in cells and sizes them; a scroll view's content grows to hold
// a grid inside it.

#include "platform/math.h"

namespace lf {

class GameObject;
class ScrollRect;

// Called by the layout pass for each interface object after its own
// rectangle (`local`, in its own space) is known.
void placeLayoutChildren(GameObject& object, const Rect& local);

// The object a scroll view shows its content through: its viewport, else the
// content's parent inside the scroll view, else the scroll view itself.
GameObject* scrollViewport(const ScrollRect& scroll);
// How far the content reaches beyond the viewport each way (0 when it fits).
Vector2 scrollableExtent(const ScrollRect& scroll);
// Moves the content (a child of the viewport) to the scroll view's normalized position.
void positionScrollContent(const ScrollRect& scroll);

}  // namespace lf
