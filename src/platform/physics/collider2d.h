#pragma once
// Colliders: the outline an object has in the physics world. A collider
// moves with the Rigidbody2D on its own object; without one it is a fixed
// collider that follows its object's transform when code moves it. Sizes
// are in the object's local units, so the object's (and its parents')
// scale, rotation and mirroring apply. Settings are plain members, picked up
// at the next physics step or query.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/math.h"
#include "platform/physics/shape_geometry.h"

namespace lf {

class PhysicsWorld2D;
class Rigidbody2D;

// How a collider's surface meets others. Two touching colliders use the
// geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  // 0: no bounce; 1: leaves at the speed it came.
  float bounciness = 0;
  friend bool operator==(const PhysicsMaterial2D&, const PhysicsMaterial2D&) = default;
};

// An axis-aligned box in world units.
struct Bounds2D {
  Vector2 center;
  Vector2 extents;  // half the size
  Vector2 min() const { return center - extents; }
  Vector2 max() const { return center + extents; }
  Vector2 size() const { return extents * 2; }
  // Inside or on the edge.
  bool contains(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  // A copy takes the settings, not the place in a world.
  Collider2D(const Collider2D& other)
      : Component(other), offset(other.offset), isTrigger(other.isTrigger), material(other.material) {}
  ~Collider2D() override;

  // Where the outline's centre sits in the object's local space.
  Vector2 offset{};
  // Reports overlaps (trigger callbacks) without pushing anything.
  bool isTrigger = false;
  PhysicsMaterial2D material;

  // The enabled rigid body on the same object, or null (a fixed collider).
  Rigidbody2D* attachedRigidbody() const;
  // True while the collider is in a physics world (enabled, object active).
  bool inWorld() const { return world_ != nullptr; }
  // World-space bounding box of the outline at the object's current
  // transform (an empty box at the object for an outline with no points).
  Bounds2D bounds() const;
  // Whether the world point lies inside the outline (or on its edge); false
  // while the collider is out of the world (disabled, object inactive).
  bool overlapPoint(Vector2 world) const;

  // The outline in the object's local space, offset applied (mirrored
  // left to right where the object's interface layout is).
  virtual LocalShape localShape() const = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  LocalShape laidOut(LocalShape shape) const;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  // Was in a world that went away while this stayed (an object kept across
  // scene loads); the next world takes it in.
  bool orphaned_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  LocalShape localShape() const override;
  LF_COMPONENT_CLONE(CircleCollider2D)
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  LocalShape localShape() const override;
  LF_COMPONENT_CLONE(BoxCollider2D)
};

// Any simple outline (convex or not); split into convex pieces inside.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  LocalShape localShape() const override;
  LF_COMPONENT_CLONE(PolygonCollider2D)
};

}  // namespace lf
