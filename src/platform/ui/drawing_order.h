#pragma once
// The shown objects in the order they are drawn: world and camera canvases
// (and world objects) in tree order, then overlay canvases by their sorting
// order, children after their parent and later siblings after earlier ones.
// The last one is the top-most: the back key, shortcuts and keyboard focus
// go to what lies on top.

#include <vector>

namespace lf {

class Engine;
class GameObject;

std::vector<GameObject*> shownInDrawingOrder(Engine& engine);

}  // namespace lf
