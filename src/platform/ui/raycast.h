#pragma once
// Hit-testing of the interface: which object a press at a canvas point goes to.

#include <vector>

#include "platform/math.h"

namespace lf {

class Engine;
class GameObject;

// The top-most interface object under a canvas point: an active object with
// an enabled image or text marked as a raycast target whose rectangle holds
// the point, inside every mask above it and under no canvas group that lets
// presses through. Overlay canvases are on top of camera canvases, and among
// themselves a higher sorting order is on top (camera canvases: later in the
// tree); within a canvas later siblings are on top of earlier ones and
// children on top of their parent. Null when nothing is hit.
GameObject* raycastInterface(Engine& engine, Vector2 canvas);

// Every interface object under the point, top-most first.
std::vector<GameObject*> raycastInterfaceAll(Engine& engine, Vector2 canvas);

// The same search limited to one subtree.
GameObject* raycastSubtree(GameObject& root, Vector2 canvas);

}  // namespace lf
