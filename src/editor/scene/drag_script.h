#pragma once
// Moving things by touch in the scene: a placed character or a sticker
// follows the finger that took it by its own box, and the bin shown while
// it is held takes it out of the scene when the finger is over the bin.

#include "platform/core/core.h"
#include "platform/physics/contacts.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class BorrarScript;

class DragScript : public Behaviour, public PointerHandler, public DragHandler {
  LF_BEHAVIOUR(DragScript)

 public:
  static void describe(TypeBuilder<DragScript>& t);

  // The offset from the object to the finger when it was taken.
  float deltaX = 0;
  float deltaY = 0;
  // The bin; found by name when unset.
  Ref<GameObject> btnBorrar;
  // Moved since the finger came down.
  bool entroAqui = false;
  // A release after a move stores the new place.
  bool noEsEditor = true;
  // Held by a finger.
  bool moveAllowed = false;

  // Stores the object's place in the scene.
  void Actualizar();
  // Whether a point (canvas units) lies in the object's own box.
  bool dentro(Vector2 canvas) const;

  bool onPointerDown(const PointerEventData& e) override;
  void onPointerUp(const PointerEventData& e) override;
  bool onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;

 private:
  void tomar(Vector2 canvas);
  void soltar();
  void mostrarBasurero(bool shown);
  bool arrastrando_ = false;
};

// The bin of the scene: what is held over it while a finger is down goes.
class BorrarScript : public Behaviour, public ContactHandler2D {
  LF_BEHAVIOUR(BorrarScript)

 public:
  static void describe(TypeBuilder<BorrarScript>& t);

  // Throws `objeto` away when it is a character or sticker, a finger is
  // down and the finger (canvas point) is over the bin. True when it went.
  bool revisar(GameObject& objeto, Vector2 dedo);
  // While something stays over the bin and a finger holds it.
  void onTriggerStay2D(Collider2D& other) override;
};

}  // namespace lf
