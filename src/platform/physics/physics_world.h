#pragma once
// The physics world of a scene. It lives as a component on a root object
// named "Physics2D", made when the scene's first collider or body is
// enabled, and so goes away with the scene: every scene load starts with a
// fresh world. Colliders and bodies of objects kept across the load move
// into the next one. The world steps in the engine's fixed step, after the
// behaviours' fixedUpdate:
//   1. transforms that code moved teleport their bodies; changed outlines,
//      layers and body settings are applied;
//   2. the simulation advances;
//   3. moving bodies write their pose into their objects' transforms;
//   4. trigger and collision callbacks go out.
// Game code normally uses the queries of physics2d.h rather than this class.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/math.h"

namespace lf {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;   // world units
  Vector2 normal;  // of the surface hit; against the ray for a start inside
  float distance = 0;
  // Distance over the ray's length (0 for a ray that starts inside).
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
};

class PhysicsWorld2D : public Component {
 public:
  PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&);
  ~PhysicsWorld2D() override;
  LF_COMPONENT_CLONE(PhysicsWorld2D)

  // The name of the root object that carries the world.
  static constexpr const char* kObjectName = "Physics2D";

  // The world of the engine's current scene, or null; with `create`, made
  // when there is none.
  static PhysicsWorld2D* of(Engine& engine, bool create = false);

  // One step of `dt` seconds (the engine's fixed step calls this).
  void step(float dt);
  // Bring bodies in line with transforms moved by code since the last step
  // (every query does this first).
  void syncTransforms();

  int bodyCount() const;
  int colliderCount() const;
  // Steps taken, for tests and benchmarks.
  long long stepCount() const;

  // Colliders under the point / overlapping the circle, top-most first
  // (drawing order: later in the tree is on top).
  std::vector<Collider2D*> overlapPoint(Vector2 point, std::uint32_t layerMask);
  std::vector<Collider2D*> overlapCircle(Vector2 center, float radius, std::uint32_t layerMask);
  // Hits along the ray, nearest first (ties top-most first); one per collider.
  // A zero direction or length is a point query: hits at distance 0.
  std::vector<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance,
                                    std::uint32_t layerMask);

  void awake() override;
  void onDestroy() override;

  struct Impl;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  void attach(Collider2D& collider);
  // `notify` false: callbacks about the collider are dropped (it is being
  // freed and cannot be handed to anyone).
  void detach(Collider2D& collider, bool notify = true);
  void attach(Rigidbody2D& body);
  void detach(Rigidbody2D& body, bool notify = true);
  // Colliders and bodies left without a world when theirs went away.
  void adoptOrphans();
  static bool hasOrphans(Engine& engine);
  // Frees the Box2D world; `destroyed` when the engine destroys the world's
  // object (then survivors are handed on).
  void release(bool destroyed);

  std::unique_ptr<Impl> impl_;
  ListenerId fixedStep_ = 0;
  ListenerId wakeSource_ = 0;
  ListenerId sceneLoaded_ = 0;
};

}  // namespace lf
