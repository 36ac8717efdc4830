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
GameObject* hitIn(GameObject& o, Vector2 canvas, bool parentBlocked) {
  if (!o.activeSelf() || o.isDestroying()) return nullptr;
  bool blocked = groupsBlock(o, parentBlocked);
  bool hasRect = o.hasRect();
  // A mask clips its whole subtree: nothing outside it can be hit.
  if (hasRect && isMask(o) && !rectContainsCanvasPoint(o, canvas)) return nullptr;
  auto kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (GameObject* hit = hitIn(**it, canvas, blocked)) return hit;
  if (!blocked && hasRect && isTarget(o) && rectContainsCanvasPoint(o, canvas)) return &o;
  return nullptr;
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

GameObject* raycastInterface(Engine& engine, Vector2 canvas) {
  // Drawing order: camera canvases with the world in tree order, then overlay
  // canvases by sorting order (ties in tree order). The top-most is tested first.
  std::vector<GameObject*> under, overlay;
  for (const auto& r : engine.roots()) {
    if (!r->hasRect() || !r->activeSelf() || r->isDestroying()) continue;
    (isOverlay(*r) ? overlay : under).push_back(r.get());
  }
  std::stable_sort(overlay.begin(), overlay.end(), [](GameObject* a, GameObject* b) {
    return sortingOrderOf(*a) < sortingOrderOf(*b);
  });
  for (const auto* list : {&overlay, &under})
    for (auto it = list->rbegin(); it != list->rend(); ++it)
      if (GameObject* hit = hitIn(**it, canvas, false)) return hit;
  return nullptr;
}

}  // namespace lf
