/*
 * Gives game code one interface to a body's motion, whether or not a Box2D body currently exists
 * for it. Each accessor first looks up the live body through the world; if found, Box2D holds the
 * truth and the call goes straight to it. Otherwise velocities and continuous forces are kept in
 * this component's own fields, and the pose comes from the object's transform. Enabling attaches
 * the component to the scene's world, and disabling detaches it.
 */
#include "platform/physics/rigidbody2d.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/world_impl.h"

namespace lf {

namespace {
// The record is found by game object, so the identity check matters: a second Rigidbody2D on the
// same object gets null and falls back to its own fields instead of steering the first one's body.
b2Body* bodyOf(const PhysicsWorld2D::Impl* impl, const Rigidbody2D& rb) {
  if (!impl || !rb.owner()) return nullptr;
  BodyRecord* r = impl->findRecord(rb.gameObject());
  return r && r->rigidbody == &rb ? r->body : nullptr;
}
}  // namespace

// Velocities are read through the getters, so a copy of a simulated body starts with its live
// speed rather than the stale stored fields. Pending force and torque are not carried over.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      gravityScale(other.gravityScale),
      freezeRotation(other.freezeRotation),
      continuous(other.continuous),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
  // Normally gone already (onDisable); this only guards against leaks.
  if (world_) world_->detach(*this, false);
}

PhysicsWorld2D::Impl* Rigidbody2D::worldImpl() const { return world_ ? world_->impl_.get() : nullptr; }

Vector2 Rigidbody2D::velocity() const {
  if (b2Body* b = bodyOf(worldImpl(), *this)) return fromB2(b->GetLinearVelocity());
  return velocity_;
}

void Rigidbody2D::setVelocity(Vector2 v) {
  // One NaN or infinite component drops the whole call and keeps the old velocity, since such a
  // value would spread through the simulation.
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  if (b2Body* b = bodyOf(worldImpl(), *this)) b->SetLinearVelocity(toB2(v));
  else velocity_ = v;
}

float Rigidbody2D::speed() const {
  Vector2 v = velocity();
  return std::hypot(v.x, v.y);
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = bodyOf(worldImpl(), *this)) return b->GetAngularVelocity() * kDegreesPerRadian;
  return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  if (b2Body* b = bodyOf(worldImpl(), *this)) b->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
  else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
  if (!std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (b2Body* b = bodyOf(worldImpl(), *this)) {
    // The final true wakes a sleeping body, which would otherwise ignore the force.
    if (mode == ForceMode2D::Force) b->ApplyForceToCenter(toB2(force), true);
    else b->ApplyLinearImpulseToCenter(toB2(force), true);
    return;
  }
  // With no body, an impulse becomes speed at once: (6, 0) on mass 2 adds (3, 0). A mass of zero
  // or less counts as 1.
  if (mode == ForceMode2D::Force) pendingForce_ = pendingForce_ + force;
  else if (isDynamic()) velocity_ = velocity_ + force * (1.0f / (mass > 0 ? mass : 1.0f));
}

void Rigidbody2D::addForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
  if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
  if (b2Body* b = bodyOf(worldImpl(), *this)) {
    if (mode == ForceMode2D::Force) b->ApplyForce(toB2(force), toB2(point), true);
    else b->ApplyLinearImpulse(toB2(force), toB2(point), true);
    return;
  }
  // Outside a world the arm is measured from the object's position.
  Vector2 arm = point - position();
  addForce(force, mode);
  // The 2D cross product: arm (2, 0) with force (0, 3) gives torque 6, counterclockwise.
  addTorque(arm.x * force.y - arm.y * force.x, mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque)) return;
  if (b2Body* b = bodyOf(worldImpl(), *this)) {
    if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
    else b->ApplyAngularImpulse(torque, true);
    return;
  }
  if (mode == ForceMode2D::Force) pendingTorque_ += torque;
  // Without outlines there is no inertia to turn an angular impulse into speed.
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = bodyOf(worldImpl(), *this)) return fromB2(b->GetPosition());
  if (!owner()) return {};
  Vector3 p = owner()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = bodyOf(worldImpl(), *this)) return b->GetAngle() * kDegreesPerRadian;
  if (!owner()) return 0;
  return eulerZDegrees(owner()->rotation());
}

bool Rigidbody2D::isSleeping() const {
  if (b2Body* b = bodyOf(worldImpl(), *this)) return !b->IsAwake();
  return false;
}

void Rigidbody2D::wakeUp() {
  if (b2Body* b = bodyOf(worldImpl(), *this)) b->SetAwake(true);
}

void Rigidbody2D::onEnable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(engine(), true)) world->attach(*this);
}

void Rigidbody2D::onDisable() {
  if (world_) world_->detach(*this);
}

}  // namespace lf
