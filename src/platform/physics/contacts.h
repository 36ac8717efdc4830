#pragma once
// Contact callbacks. A behaviour that also derives from ContactHandler2D
// hears about the colliders of its own object: triggers overlapping another
// collider (enter, every step while it stays, exit) and solid colliders
// touching (enter, stay, exit). They arrive after the physics step, in the
// engine's fixed step; an exit also arrives at once when a collider is
// disabled or destroyed while touching. Behaviours that are disabled, on an
// inactive object or being destroyed hear nothing.
//
//   class Bin : public lf::Behaviour, public lf::ContactHandler2D {
//     void onTriggerStay2D(lf::Collider2D& other) override { ... }
//   };
//
// Triggers report any collider their layers collide with, whatever the body
// types; solid contacts need a dynamic body on at least one side.

#include <vector>

#include "platform/math.h"

namespace lf {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vector2 point;   // world units
  Vector2 normal;  // from the other collider towards this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  // Velocity of the other body relative to this one when the contact began.
  Vector2 relativeVelocity;
  // Where they touched when the contact began (empty for stay and exit).
  std::vector<ContactPoint2D> contacts;
};

class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;
  virtual void onTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void onTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void onTriggerExit2D(Collider2D& other) { (void)other; }
  virtual void onCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void onCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void onCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace lf
