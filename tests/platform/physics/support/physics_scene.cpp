/*
 * Builds small physics scenes in one engine and records contact callbacks as text that tests can
 * search. Every log made by listen writes into the scene's one shared list, so lines from
 * different objects stand in call order. A log hears nothing from before it was added, so call
 * listen before the steps of interest.
 */
#include "physics_scene.h"

namespace lf::test {

// A log not yet given a list writes no text, though collisions are still stored.
void ContactLog::note(const std::string& what, Collider2D& other) {
  if (lines) lines->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
}

void ContactLog::onTriggerEnter2D(Collider2D& other) {
  note("trigger-enter", other);
  // The line is written first, so the enter is on record before disabling the other collider can
  // cause further callbacks.
  if (disableOtherOnEnter) other.setEnabled(false);
}

void ContactLog::onCollisionEnter2D(const Collision2D& c) {
  note("collision-enter", *c.collider);
  collisions.push_back(c);
}

// The settings are shared by all scenes, so they are reset on both sides of a test; a changed
// gravity would otherwise leak into the next one.
PhysicsScene::PhysicsScene() { Physics2D::resetSettings(); }

PhysicsScene::~PhysicsScene() { Physics2D::resetSettings(); }

GameObject* PhysicsScene::wall(const std::string& name, Vector2 at, Vector2 size, GameObject* parent) {
  GameObject* o = engine.createObject(name, parent);
  o->setPosition({at.x, at.y, 0});
  o->addComponent<BoxCollider2D>()->size = size;
  return o;
}

GameObject* PhysicsScene::ball(const std::string& name, Vector2 at, float radius, float bounciness) {
  GameObject* o = engine.createObject(name);
  o->setPosition({at.x, at.y, 0});
  auto* c = o->addComponent<CircleCollider2D>();
  c->radius = radius;
  c->material.bounciness = bounciness;
  o->addComponent<Rigidbody2D>();
  return o;
}

GameObject* PhysicsScene::triggerBox(const std::string& name, Vector2 at, Vector2 size) {
  GameObject* o = wall(name, at, size);
  o->getComponent<BoxCollider2D>()->isTrigger = true;
  return o;
}

ContactLog* PhysicsScene::listen(GameObject* object) {
  auto* log = object->addComponent<ContactLog>();
  log->lines = &lines;
  return log;
}

void PhysicsScene::steps(int n) {
  for (int i = 0; i < n; ++i) engine.frame(engine.time().fixedDeltaTime);
}

std::vector<std::string> PhysicsScene::linesWith(const std::string& fragment) const {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) out.push_back(l);
  return out;
}

Vector2 position2(const GameObject& o) {
  Vector3 p = o.position();
  return {p.x, p.y};
}

}  // namespace lf::test
