/*
 * Carries a scene object with the finger and throws it away over the bin. A press or a drag start
 * inside the object's box leads to tomar, which records the finger's offset and shows the bin;
 * onDrag then moves the object and asks the bin's revisar about the finger's place. soltar ends
 * the hold, storing the new place if there was a move. The bin also calls revisar from its trigger
 * contact, and a removal is reported to SceneController like a move.
 */
#include "editor/scene/drag_script.h"

#include "audio/audio_manager.h"
#include "editor/scene/scene_controller.h"
#include "editor/scene/scene_names.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf {

void DragScript::describe(TypeBuilder<DragScript>& t) {
  t.field("btnBorrar", &DragScript::btnBorrar);
  t.field("noEsEditor", &DragScript::noEsEditor);
  t.operation("Actualizar", &DragScript::Actualizar);
  t.looksUp(scene_names::kBin);
}

void DragScript::Actualizar() {
  if (SceneController* scene = SceneController::Instance())
    scene->ActualizarEscenaPersonajes(gameObject().name(), "guardar");
}

bool DragScript::dentro(Vector2 canvas) const {
  const BoxCollider2D* box = gameObject().getComponent<BoxCollider2D>();
  if (!box || !box->enabled()) return false;
  Vector2 w = canvasToObjectSpace(gameObject(), canvas);
  // The test is made in the object's own space, so its turn and scale are accounted for. A box 200
  // wide with offset 10 accepts local x from -90 to 110.
  Vector3 local = gameObject().inverseTransformPoint({w.x, w.y, 0});
  return std::abs(local.x - box->offset.x) <= box->size.x / 2 && std::abs(local.y - box->offset.y) <= box->size.y / 2;
}

void DragScript::mostrarBasurero(bool shown) {
  if (!btnBorrar) btnBorrar = lookUp(scene_names::kBin);
  if (GameObject* bin = btnBorrar.get(); bin && bin->activeSelf() != shown) bin->setActive(shown);
}

void DragScript::tomar(Vector2 canvas) {
  mostrarBasurero(true);
  Vector2 w = canvasToObjectSpace(gameObject(), canvas);
  Vector3 p = gameObject().position();
  // Keeping the offset stops the object from jumping under the finger: taken at x 130 while
  // standing at 100, deltaX is 30, and a finger at 180 puts it at 150.
  deltaX = w.x - p.x;
  deltaY = w.y - p.y;
  moveAllowed = true;
  entroAqui = false;
}

void DragScript::soltar() {
  // A tap without a move stores nothing, and an object already being destroyed is not stored again
  // after the bin reported it gone.
  if (moveAllowed && entroAqui && noEsEditor && !isDestroying()) {
    Actualizar();
    entroAqui = false;
  }
  moveAllowed = false;
  arrastrando_ = false;
  mostrarBasurero(false);
}

bool DragScript::onPointerDown(const PointerEventData& e) {
  if (!dentro(e.position)) return false;
  tomar(e.position);
  return true;
}

void DragScript::onPointerUp(const PointerEventData&) {
  // Once a drag has begun, onEndDrag does the release; this one serves a press that never became a
  // drag.
  if (!arrastrando_) soltar();
}

bool DragScript::onBeginDrag(const PointerEventData& e) {
  // A drag that began on the text sticker's typing field, which took the press.
  if (!moveAllowed) {
    if (!dentro(e.pressPosition)) return false;
    tomar(e.pressPosition);
  }
  arrastrando_ = true;
  return true;
}

void DragScript::onDrag(const PointerEventData& e) {
  if (!moveAllowed || isDestroying()) return;
  GameObject& self = gameObject();
  Vector2 w = canvasToObjectSpace(self, e.position);
  self.setPosition({w.x - deltaX, w.y - deltaY, 0});
  entroAqui = true;
  if (GameObject* bin = btnBorrar.get(); bin && bin->activeInHierarchy())
    if (BorrarScript* b = bin->getComponent<BorrarScript>()) b->revisar(self, e.position);
}

void DragScript::onEndDrag(const PointerEventData&) { soltar(); }

void BorrarScript::describe(TypeBuilder<BorrarScript>&) {}

bool BorrarScript::revisar(GameObject& objeto, Vector2 dedo) {
  using namespace scene_names;
  const bool gorro = objeto.compareTag(kExtraHatTag);
  // onDrag and the trigger contact can both ask about the same object, so one already being
  // destroyed is refused.
  if (objeto.isDestroying() || !(objeto.compareTag(kCharacterTag) || objeto.compareTag(kStickerTag) || gorro))
    return false;
  EventSystem* events = EventSystem::current();
  if (!events || events->touchCount() == 0) return false;
  // A ray from the finger against the bin's layer: one that starts inside
  // the bin's box hits it.
  Vector2 origen = canvasToObjectSpace(gameObject(), dedo);
  RaycastHit2D hit = Physics2D::raycast(engine(), origen, {0, 0}, Physics2D::kInfinity, layerBit(kBinLayerNumber));
  if (!hit || !hit.collider->gameObject().compareTag(kBinTag)) return false;
  if (AudioManager* audio = AudioManager::Instance()) audio->sonidoaudioAlBasurero();
  // Copied before the destroy, because the report to SceneController below still needs the name.
  const std::string nombre = objeto.name();
  objeto.setTag(kLostTag);
  engine().destroy(&objeto);
  // An extra hat was never stored.
  if (SceneController* scene = SceneController::Instance(); scene && !gorro)
    scene->ActualizarEscenaPersonajes(nombre, "borrar");
  gameObject().setActive(false);
  return true;
}

void BorrarScript::onTriggerStay2D(Collider2D& other) {
  EventSystem* events = EventSystem::current();
  if (!events || events->touchCount() == 0) return;
  GameObject& o = other.gameObject();
  DragScript* drag = o.getComponent<DragScript>();
  // Needs moveAllowed, so an object that merely lies over the bin stays while the finger is busy
  // elsewhere.
  if (drag && drag->moveAllowed) revisar(o, events->touch().canvasPosition);
}

}  // namespace lf
