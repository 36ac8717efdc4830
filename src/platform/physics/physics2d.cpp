/*
 * Forwards queries to the engine's physics world and answers with nothing when there is none. The
 * single-result forms run the full query and take its first element, so they rely on the order the
 * world returns: top-most first for overlaps, nearest first for rays. The pick functions build on
 * the point query and turn colliders into objects.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/physics/collider2d.h"

namespace lf::Physics2D {

// Costs as much as overlapPointAll, since every match is found and sorted before the first is
// taken.
Collider2D* overlapPoint(Engine& engine, Vector2 point, std::uint32_t layerMask) {
  auto all = overlapPointAll(engine, point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> overlapPointAll(Engine& engine, Vector2 point, std::uint32_t layerMask) {
  PhysicsWorld2D* world = PhysicsWorld2D::of(engine);
  return world ? world->overlapPoint(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* overlapCircle(Engine& engine, Vector2 center, float radius, std::uint32_t layerMask) {
  auto all = overlapCircleAll(engine, center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> overlapCircleAll(Engine& engine, Vector2 center, float radius, std::uint32_t layerMask) {
  PhysicsWorld2D* world = PhysicsWorld2D::of(engine);
  return world ? world->overlapCircle(center, radius, layerMask) : std::vector<Collider2D*>{};
}

RaycastHit2D raycast(Engine& engine, Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  auto all = raycastAll(engine, origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> raycastAll(Engine& engine, Vector2 origin, Vector2 direction, float distance,
                                     std::uint32_t layerMask) {
  PhysicsWorld2D* world = PhysicsWorld2D::of(engine);
  return world ? world->raycast(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

void syncTransforms(Engine& engine) {
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(engine)) world->syncTransforms();
}

std::vector<GameObject*> pickWorldObjects(Engine& engine, Vector2 world) {
  std::vector<GameObject*> out;
  for (Collider2D* c : overlapPointAll(engine, world, kDefaultRaycastLayers)) {
    GameObject* root = c->gameObject().root();
    // Only the root is asked for a Canvas, so a canvas further down the tree does not exclude its
    // objects here.
    const Canvas* canvas = root->getComponent<Canvas>();
    if (canvas && canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay) continue;
    // An object with several colliders under the point is listed once, at the place of its first
    // match, which keeps the top-most order.
    if (std::find(out.begin(), out.end(), &c->gameObject()) == out.end()) out.push_back(&c->gameObject());
  }
  return out;
}

GameObject* pickWorldObject(Engine& engine, Vector2 world) {
  std::vector<GameObject*> all = pickWorldObjects(engine, world);
  return all.empty() ? nullptr : all.front();
}

}  // namespace lf::Physics2D
