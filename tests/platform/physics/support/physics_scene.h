#pragma once
// A small physics scene for tests: an engine, object makers for bodies and
// colliders, a behaviour that writes its contact callbacks into a list, and
// stepping by whole fixed steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace lf::test {

// Writes every contact callback as "object:event:other" lines.
class ContactLog : public Behaviour, public ContactHandler2D {
  LF_BEHAVIOUR(ContactLog)
 public:
  std::vector<std::string>* lines = nullptr;
  std::vector<Collision2D> collisions;
  // Set to make the next callback disable the other collider.
  bool disableOtherOnEnter = false;

  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override { note("trigger-stay", other); }
  void onTriggerExit2D(Collider2D& other) override { note("trigger-exit", other); }
  void onCollisionEnter2D(const Collision2D& c) override;
  void onCollisionStay2D(const Collision2D& c) override { note("collision-stay", *c.collider); }
  void onCollisionExit2D(const Collision2D& c) override { note("collision-exit", *c.collider); }

 private:
  void note(const std::string& what, Collider2D& other);
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene();
  ~PhysicsScene() override;

  // A fixed box (no rigid body).
  GameObject* wall(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr);
  // A dynamic circle.
  GameObject* ball(const std::string& name, Vector2 at, float radius, float bounciness = 0);
  GameObject* triggerBox(const std::string& name, Vector2 at, Vector2 size);
  // Adds a ContactLog writing into `lines`.
  ContactLog* listen(GameObject* object);

  // Runs whole frames of one fixed step each.
  void steps(int n);
  PhysicsWorld2D* world() { return PhysicsWorld2D::of(engine); }
  std::vector<std::string> linesWith(const std::string& fragment) const;

  Engine engine;
  std::vector<std::string> lines;
};

Vector2 position2(const GameObject& o);

}  // namespace lf::test
