#pragma once
// The bouncing part of the engine test scene (built with physics only): the
// floor notes which balls have landed on it, and a tapped ball jumps.

#include <set>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/graphics.h"
#include "platform/physics/contacts.h"
#include "platform/ui/event_handlers.h"

namespace lf::scenes {

class BounceFloor : public Behaviour, public ContactHandler2D {
  LF_BEHAVIOUR(BounceFloor)
 public:
  static void describe(TypeBuilder<BounceFloor>& t) {
    t.field("_estado", &BounceFloor::_estado);
    t.field("_bolas", &BounceFloor::_bolas);
  }
  void onCollisionEnter2D(const Collision2D& collision) override;

  // The label that says "rebotan" once every ball has hit the floor.
  Ref<Text> _estado;
  int _bolas = 2;
  int hits = 0;

 private:
  std::set<const GameObject*> landed_;
};

class JumpingBall : public Behaviour, public PointerHandler {
  LF_BEHAVIOUR(JumpingBall)
 public:
  static void describe(TypeBuilder<JumpingBall>& t) {
    t.field("_impulso", &JumpingBall::_impulso);
    t.field("_estado", &JumpingBall::_estado);
  }
  void onPointerClick(const PointerEventData&) override;

  float _impulso = 6;
  Ref<Text> _estado;
  int jumps = 0;
};

void registerEngineTestPhysics();

}  // namespace lf::scenes
