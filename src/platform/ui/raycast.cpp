#include "platform/ui/raycast.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

bool isTarget(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
    if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget) return true;
  }
  return false;
}

// Whether presses may reach this object, given whether its parent's groups
// let them through.
bool groupsBlock(const GameObject& o, bool parentBlocked) {
  bool blocked = parentBlocked;
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    blocked = (g->ignoreParentGroups ? false : blocked) || !g->blocksRaycasts;
  }
  return blocked;
}

bool isMask(const GameObject& o) {
  const Mask* m = o.getComponent<Mask>();
  return m && m->enabled();
}

// Depth-first from the top of the drawing order: later children first, then
// the object itself (it is drawn under its children).
// Every hit is added to `out` top-most first; with `firstOnly` the search
// stops at the first.
bool hitsIn(GameObject& o, Vector2 canvas, bool parentBlocked, bool firstOnly, std::vector<GameObject*>& out) {
  if (!o.activeSelf() || o.isDestroying()) return false;
  bool blocked = groupsBlock(o, parentBlocked);
  bool hasRect = o.hasRect();
  // A mask clips its whole subtree: nothing outside it can be hit.
  if (hasRect && isMask(o) && !rectContainsCanvasPoint(o, canvas)) return false;
  auto kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (hitsIn(**it, canvas, blocked, firstOnly, out) && firstOnly) return true;
  if (!blocked && hasRect && isTarget(o) && rectContainsCanvasPoint(o, canvas)) out.push_back(&o);
  return !out.empty();
}

GameObject* hitIn(GameObject& o, Vector2 canvas, bool parentBlocked) {
  std::vector<GameObject*> out;
  hitsIn(o, canvas, parentBlocked, true, out);
  return out.empty() ? nullptr : out.front();
}

bool isOverlay(const GameObject& root) {
  const Canvas* c = root.getComponent<Canvas>();
  return c && c->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
}

int sortingOrderOf(const GameObject& root) {
  const Canvas* c = root.getComponent<Canvas>();
  return c ? c->sortingOrder : 0;
}

}  // namespace

GameObject* raycastSubtree(GameObject& root, Vector2 canvas) {
  if (!root.activeInHierarchy()) return nullptr;
  bool blocked = false;
  // Groups and masks above the subtree still apply to it.
  std::vector<GameObject*> above;
  for (GameObject* p = root.parent(); p; p = p->parent()) above.push_back(p);
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    blocked = groupsBlock(**it, blocked);
    if ((*it)->hasRect() && isMask(**it) && !rectContainsCanvasPoint(**it, canvas)) return nullptr;
  }
  return hitIn(root, canvas, blocked);
}

namespace {
// Drawing order: camera canvases with the world in tree order, then overlay
// canvases by sorting order (ties in tree order). Top-most first.
std::vector<GameObject*> canvasesTopFirst(Engine& engine) {
  std::vector<GameObject*> under, overlay;
  for (const auto& r : engine.roots()) {
    if (!r->hasRect() || !r->activeSelf() || r->isDestroying()) continue;
    (isOverlay(*r) ? overlay : under).push_back(r.get());
  }
  std::stable_sort(overlay.begin(), overlay.end(), [](GameObject* a, GameObject* b) {
    return sortingOrderOf(*a) < sortingOrderOf(*b);
  });
  std::vector<GameObject*> out;
  for (const auto* list : {&overlay, &under})
    for (auto it = list->rbegin(); it != list->rend(); ++it) out.push_back(*it);
  return out;
}
}  // namespace

GameObject* raycastInterface(Engine& engine, Vector2 canvas) {
  for (GameObject* root : canvasesTopFirst(engine))
    if (GameObject* hit = hitIn(*root, canvas, false)) return hit;
  return nullptr;
}

std::vector<GameObject*> raycastInterfaceAll(Engine& engine, Vector2 canvas) {
  std::vector<GameObject*> out;
  for (GameObject* root : canvasesTopFirst(engine)) hitsIn(*root, canvas, false, false, out);
  return out;
}

}  // namespace lf
