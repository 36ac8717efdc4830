/*
 * Splits the root objects into two groups, sorts only the overlay group, then flattens both into
 * one list, leaving out objects being destroyed.
 */
#include "platform/ui/drawing_order.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"

namespace lf {

std::vector<GameObject*> shownInDrawingOrder(Engine& engine) {
  std::vector<GameObject*> under, overlay;
  for (const auto& r : engine.roots()) {
    // Only a canvas on the root itself counts; a root without one goes under the overlays.
    const Canvas* c = r->getComponent<Canvas>();
    (c && c->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? overlay : under).push_back(r.get());
  }
  // Stable, so equal orders keep their root order: 1, 0, 1 becomes 0, first 1, second 1. Every
  // root here has a canvas, so the comparison needs no null check.
  std::stable_sort(overlay.begin(), overlay.end(), [](GameObject* a, GameObject* b) {
    return a->getComponent<Canvas>()->sortingOrder < b->getComponent<Canvas>()->sortingOrder;
  });
  std::vector<GameObject*> out;
  for (const auto* list : {&under, &overlay})
    for (GameObject* root : *list)
      for (GameObject* o : root->subtree(false))
        if (!o->isDestroying()) out.push_back(o);
  return out;
}

}  // namespace lf
