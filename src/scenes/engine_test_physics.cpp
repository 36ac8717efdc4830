/*
 * Contact and tap callbacks for bouncing balls: the floor tracks which objects have hit it, a
 * tapped ball gets an impulse along y, and both report through optional labels.
 */
#if LF_HAVE_PHYSICS
#include "scenes/engine_test_physics.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace lf::scenes {

void BounceFloor::onCollisionEnter2D(const Collision2D& collision) {
  ++hits;
  // A set of owners, so one ball bouncing three times gives hits 3 but size 1; with _bolas at 2 a
  // second ball must land.
  if (collision.collider) landed_.insert(collision.collider->owner());
  if (_estado && int(landed_.size()) >= _bolas) _estado->setText("rebotan");
}

void JumpingBall::onPointerClick(const PointerEventData&) {
  if (auto* body = gameObject().getComponent<Rigidbody2D>()) body->addForce({0, _impulso}, ForceMode2D::Impulse);
  ++jumps;
  if (_estado) _estado->setText(gameObject().name() + " salta " + std::to_string(jumps));
}

void registerEngineTestPhysics() {
  registerBehaviour<BounceFloor>();
  registerBehaviour<JumpingBall>();
}

}  // namespace lf::scenes
#endif
