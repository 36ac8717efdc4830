#pragma once
// Queries over the current scene's physics world, with layer masks (a bit
// per GameObject layer). Each first brings bodies in line with transforms
// code moved, so a collider just created or moved is found at once. With no
// world (no collider in the scene) nothing is found. Results are valid until
// colliders are destroyed or disabled.
//
//   auto hit = lf::Physics2D::raycast(engine, touchWorld, {0, 0});   // point query
//   if (hit) judge(hit.collider->gameObject());

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"

namespace lf {

class GameObject;
class Collider2D;

namespace Physics2D {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The top-most collider under the point, or null.
Collider2D* overlapPoint(Engine& engine, Vector2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> overlapPointAll(Engine& engine, Vector2 point,
                                         std::uint32_t layerMask = kDefaultRaycastLayers);
// Colliders overlapping the circle, top-most first.
Collider2D* overlapCircle(Engine& engine, Vector2 center, float radius,
                          std::uint32_t layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> overlapCircleAll(Engine& engine, Vector2 center, float radius,
                                          std::uint32_t layerMask = kDefaultRaycastLayers);
// The first collider along the ray (a ray that starts inside a collider
// hits it at distance 0; a zero direction is a point query).
RaycastHit2D raycast(Engine& engine, Vector2 origin, Vector2 direction, float distance = kInfinity,
                     std::uint32_t layerMask = kDefaultRaycastLayers);
// Every collider along the ray, nearest first.
std::vector<RaycastHit2D> raycastAll(Engine& engine, Vector2 origin, Vector2 direction,
                                     float distance = kInfinity,
                                     std::uint32_t layerMask = kDefaultRaycastLayers);
// Bodies follow transforms moved by code (queries do this themselves).
void syncTransforms(Engine& engine);

// The same on the running engine, for code that holds none.
inline Collider2D* overlapPoint(Vector2 point, std::uint32_t layerMask = kDefaultRaycastLayers) {
  return overlapPoint(Engine::current(), point, layerMask);
}
inline std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius,
                                                 std::uint32_t layerMask = kDefaultRaycastLayers) {
  return overlapCircleAll(Engine::current(), center, radius, layerMask);
}
inline RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                            std::uint32_t layerMask = kDefaultRaycastLayers) {
  return raycast(Engine::current(), origin, direction, distance, layerMask);
}

// The top-most world object with a collider at a world point (the event
// system's world picker). Objects under an overlay canvas live in canvas
// units, not world units, and are never picked; nor is "Ignore Raycast".
GameObject* pickWorldObject(Engine& engine, Vector2 world);
// Every such object at the point, top-most first (a press one declines goes
// to the next).
std::vector<GameObject*> pickWorldObjects(Engine& engine, Vector2 world);

}  // namespace Physics2D

}  // namespace lf
