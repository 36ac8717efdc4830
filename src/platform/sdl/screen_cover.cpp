/*
 * Looks for the last opaque rectangle that hides everything drawn before it, by walking the roots
 * depth first while carrying the placement and the group alpha down. Parents are tested before
 * their children and siblings in order, so a later find replaces an earlier one. A separate helper
 * gathers the sheets one object shows, without visiting its children.
 */
#include "platform/sdl/screen_cover.h"

#include <algorithm>

#include "platform/core/composed_group.h"
#include "platform/core/controls.h"
#include "platform/core/graphics.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_geometry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace lf::sdl {
namespace {

bool coversViewport(const GameObject& object, const Affine& toScreen, float alpha, const SDL_FRect& viewport) {
  // The test below compares only two opposite corners, which describe the whole rectangle only
  // while its sides stay parallel to the screen's.
  if (!object.hasRect() || !toScreen.axisAligned()) return false;
  for (const auto& c : object.components()) {
    const auto* image = dynamic_cast<const Image*>(c.get());
    if (!image || !image->enabled() || image->sprite) continue;
    if (drawColor(times(image->color, image->stateTint), alpha).a != 255) continue;
    const Rect rect = localRect(object);
    // Mirroring can swap the corners, hence the min and max. On a viewport from 0 to 800, edges at
    // 0.5 and 799.5 still pass.
    const Vector2 a = toScreen.apply({rect.x, rect.y}), b = toScreen.apply({rect.x + rect.width, rect.y + rect.height});
    // Half a pixel of slack: the fill's edges are rounded to whole pixels.
    if (std::min(a.x, b.x) <= viewport.x + 0.5f && std::min(a.y, b.y) <= viewport.y + 0.5f &&
        std::max(a.x, b.x) >= viewport.x + viewport.w - 0.5f && std::max(a.y, b.y) >= viewport.y + viewport.h - 0.5f)
      return true;
  }
  return false;
}

void walk(const GameObject& object, const Affine& toScreen, float alpha, bool isRoot, const SDL_FRect& viewport,
          const GameObject*& cover) {
  if (!object.activeSelf() || object.isDestroying()) return;
  // A root's placement already arrives in `toScreen`, so applying its local transform too would
  // count it twice.
  const Affine here = isRoot ? toScreen : toScreen * localAffine(object);
  alpha = alphaThroughGroup(object, alpha);
  if (alpha <= 0) return;
  if (const ComposedGroup* composed = object.getComponent<ComposedGroup>(); composed && composed->enabled()) return;
  if (coversViewport(object, here, alpha, viewport)) cover = &object;
  // Tested after the object's own image, so a masking object can itself be the cover but its
  // children cannot.
  if (const Mask* mask = object.getComponent<Mask>(); mask && mask->enabled() && object.hasRect()) return;
  for (int i = 0; i < object.childCount(); ++i) walk(*object.child(i), here, alpha, false, viewport, cover);
}

}  // namespace

const GameObject* findScreenCover(const std::vector<CoverRoot>& roots, const SDL_FRect& viewport) {
  const GameObject* cover = nullptr;
  for (const CoverRoot& r : roots) walk(*r.root, r.toScreen, 1, true, viewport, cover);
  return cover;
}

void sheetsShownBy(const GameObject& object, std::vector<std::shared_ptr<const Sheet>>& out) {
  auto add = [&out](const SpritePtr& sprite) {
    // Each entry points at the sheet but shares ownership of the sprite, keeping the sprite alive
    // while the list holds it. Repeated sheets are not merged.
    if (sprite && sprite->sheet && !sprite->placeholder) out.emplace_back(sprite, sprite->sheet);
  };
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) add(image->sprite);
    else if (const auto* world = dynamic_cast<const SpriteRenderer*>(c.get())) add(world->sprite);
  }
}

}  // namespace lf::sdl
