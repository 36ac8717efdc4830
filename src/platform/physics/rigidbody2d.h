#pragma once
// A body that moves its object: dynamic bodies fall, get pushed and bounce;
// kinematic ones move only by their velocity; static ones stay where code
// puts them. After each physics step a moving body writes its position and
// rotation into its object's transform; code that moves the object instead
// teleports the body there. The colliders on the same object give it its
// outline. Velocity and forces given before the body is in a world (in a
// behaviour's awake, say) are kept and applied when it enters one.
// A body moves at most 2 units per fixed step (100 units a second): world
// units suit it; interface objects in canvas units should not be dynamic.

#include "platform/core/component.h"
#include "platform/math.h"
#include "platform/physics/physics_world.h"

namespace lf {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
  Force,    // spread over the next step (mass x acceleration)
  Impulse,  // an instant change of momentum
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  // A copy takes the settings and the motion, not the place in a world.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  // Settings, picked up at the next step.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  // Kilograms of the whole body, whatever the size of its colliders.
  float mass = 1;
  // Linear and angular damping: the speed loses drag x speed per second.
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezeRotation = false;
  // Continuous collision detection, for fast small bodies.
  bool continuous = false;

  bool isDynamic() const { return bodyType == RigidbodyType2D::Dynamic; }
  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  // World units per second.
  Vector2 velocity() const;
  void setVelocity(Vector2 v);
  float speed() const;
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Pushes at the centre of mass (only dynamic bodies move from it).
  void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Pushes at a world point, which may also turn the body.
  void addForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The body's place in the world (the object's until it is in one).
  Vector2 position() const;
  // Degrees, counter-clockwise.
  float rotation() const;

  bool isSleeping() const;
  void wakeUp();

  bool inWorld() const { return world_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

  LF_COMPONENT_CLONE(Rigidbody2D)

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D::Impl* worldImpl() const;
  PhysicsWorld2D* world_ = nullptr;
  bool orphaned_ = false;
  // Motion kept while outside a world.
  Vector2 velocity_{};
  float angularVelocity_ = 0;  // degrees per second
  Vector2 pendingForce_{};
  float pendingTorque_ = 0;
};

}  // namespace lf
