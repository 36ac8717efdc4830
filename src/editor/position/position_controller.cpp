/*
 * Lets the player move, mirror and reset the character part whose panel is open. The category is
 * read from the name of `pn`, and `moverLibreCategoria` switches moving on and off for it.
 * Switching on gives the part a frame, a collider and a `DragScriptEditor`, which then handles the
 * pointer; switching off takes them away again. `panelActivo` names the part being moved and is
 * empty when there is none, while `activo` tells whether the mode is on. `DragButton` is a
 * separate drag handler that needs no controller.
 */
#include "editor/position/position_controller.h"

#include <cmath>

#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "platform/physics/collider2d.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "tools/orden_botones_controller.h"

namespace lf {

namespace {

// A half turn about the y axis, which shows a flat picture mirrored left to right.
constexpr Quaternion kGirado{0, -1, 0, 0};

// The visible picture of a layer, in the layer's local units: its centre
// and size (the whole rectangle when the picture fills it or there is none).
struct Caja {
  Vector2 centro;
  Vector2 tam;
};

// Scales the sprite's trimmed rectangle from its full box to the layer. With a layer of {-50, -50,
// 100, 100}, a box of 2 by 2 units, a 100 by 100 pixel rectangle at 100 pixels per unit and offset
// 0, the scale is 50, the size 50 by 50 and the centre (-25, 25). The offset counts down from the
// top, hence the subtraction in y.
Caja cajaVisible(const GameObject& capa) {
  Rect r = capa.hasRect() ? localRect(capa) : Rect{-50, -50, 100, 100};
  Caja caja{{r.x + r.width / 2, r.y + r.height / 2}, {r.width, r.height}};
  const Image* image = capa.getComponent<Image>();
  const Sprite* sp = image && image->sprite ? image->sprite.get() : nullptr;
  // Also keeps the divisions below from meeting a zero box.
  if (!sp || sp->empty() || sp->box.x <= 0 || sp->box.y <= 0 || r.width <= 0 || r.height <= 0) return caja;
  const float sx = r.width / sp->box.x, sy = r.height / sp->box.y;
  const float w = sp->rect.width / sp->pixelsPerUnit, h = sp->rect.height / sp->pixelsPerUnit;
  caja.tam = {w * sx, h * sy};
  caja.centro = {r.x + (sp->offset.x + w / 2) * sx, r.y + r.height - (sp->offset.y + h / 2) * sy};
  return caja;
}

// Tests in the object's local space, so the box follows a scaled or turned part. The edges count
// as inside; an object without a collider is never hit.
bool enCaja(const GameObject& o, Vector2 canvas) {
  const BoxCollider2D* box = o.getComponent<BoxCollider2D>();
  if (!box) return false;
  Vector2 w = canvasToObjectSpace(o, canvas);
  Vector3 local = o.inverseTransformPoint({w.x, w.y, 0});
  return std::abs(local.x - box->offset.x) <= box->size.x / 2 && std::abs(local.y - box->offset.y) <= box->size.y / 2;
}

}  // namespace

void PositionController::describe(TypeBuilder<PositionController>& t) {
  t.field("pn", &PositionController::pn);
  t.field("prefabRecuadro", &PositionController::prefabRecuadro);
  t.field("ordenB", &PositionController::ordenB);
  t.field("btnPanel", &PositionController::btnPanel);
  t.field("iconoBoton", &PositionController::iconoBoton);
  t.field("moveIcon", &PositionController::moveIcon);
  t.field("textoMover", &PositionController::textoMover);
  t.field("acciones", &PositionController::acciones);
  t.looksUp(kHint);
  t.operation("cerrarPanelSiEstaAbierto", &PositionController::cerrarPanelSiEstaAbierto);
  t.operation("moverLibreCategoria", &PositionController::moverLibreCategoria);
  t.operation("girarPosicion", &PositionController::girarPosicion);
  t.operation("resetearPosicion", &PositionController::resetearPosicion);
  t.operation("quitarRecuadro", &PositionController::quitarRecuadro);
}

// Falls back to a search of the engine when no instance has been claimed; without an engine the
// result is null.
PositionController* PositionController::instance() {
  if (PositionController* p = Instance()) return p;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<PositionController>() : nullptr;
}

void PositionController::awake() { claimInstance(); }

void PositionController::start() {
  if (!textoMover) textoMover = lookUp(kHint);
  // Nothing is open yet, so there is nothing to move.
  ponerBoton(false);
}

// `categoriasSinP` is one text searched for the name, so a category found anywhere inside it
// cannot be moved. Names of one or two letters are refused as well.
bool PositionController::puedeMoverse(std::string_view categoria) {
  return categoria.size() > 2 && categoriasSinP.find(categoria) == std::string_view::npos;
}

// Drops the five-letter prefix that `ObjetPooler::setParentName` writes: "PANELojos" gives "ojos".
// A name of five letters or fewer gives an empty category.
std::string PositionController::categoriaActiva() const {
  const std::string nombre = pn ? pn->name() : std::string();
  return nombre.size() > 5 ? nombre.substr(5) : std::string();
}

GameObject* PositionController::parte(const std::string& categoria) const {
  moverCapa* mc = moverCapa::Instance();
  return mc && !categoria.empty() ? mc->obtenerItem(categoria) : nullptr;
}

void PositionController::ponerBoton(bool puede) {
  GameObject* boton = btnPanel.get();
  if (!boton) return;
  if (Button* b = boton->getComponent<Button>()) b->interactable = puede;
  // Picture 0 stands for movable and 1 for not movable. A list too short for the index leaves the
  // icon as it is.
  const std::size_t i = puede ? 0 : 1;
  if (i < moveIcon.size() && moveIcon[i]) {
    Image* image = iconoBoton ? iconoBoton.get() : boton->getComponent<Image>();
    if (image) image->setSprite(moveIcon[i]);
  }
}

// Called after a panel has been filled, when the panel's name may already give the new category
// while `panelActivo` still holds the old part. So the button follows the first, and the clean-up
// uses the second.
void PositionController::cerrarPanelSiEstaAbierto() {
  const std::string categoria = categoriaActiva();
  if (categoria.size() > 2) {
    if (!puedeMoverse(categoria)) log::info(categoria);
    ponerBoton(puedeMoverse(categoria));
  }
  if (!panelActivo.empty()) {
    log::info(panelActivo);
    if (ordenB) ordenB->cerrarPanelPos();
    quitarLibreCategoria(panelActivo);
  }
}

void PositionController::moverLibreCategoria() {
  if (!pn || !pn->parent() || !pn->parent()->activeInHierarchy()) return;
  const std::string categoria = categoriaActiva();
  // Checked only for switching on, so a part being moved can still be released after a category
  // that cannot move was opened.
  if (!activo && !puedeMoverse(categoria)) return;
  if (ordenB) ordenB->mostrarPanel(4);
  if (activo) {
    quitarLibreCategoria(panelActivo.empty() ? categoria : panelActivo);
  } else {
    ponerLibreCategoria(categoria);
    // A part that was not found leaves `panelActivo` empty, and the mode stays off.
    activo = !panelActivo.empty();
  }
}

void PositionController::ponerLibreCategoria(const std::string& categoria) {
  GameObject* p = parte(categoria);
  if (!p) {
    log::warn("PositionController: no part \"", categoria, "\" to move");
    return;
  }
  panelActivo = categoria;
  const Caja caja = cajaVisible(*p);
  if (GameObject* marco = prefabRecuadro.get()) {
    // Remembered once, before the first move, because later the frame's parent may be a character
    // part.
    if (!casaMarco_) casaMarco_ = marco->parent();
    marco->setParent(p, false);
    marco->setLocalScale({1, 1, 1});
    RectTransform& r = marco->ensureRect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {caja.tam.x * kMarco, caja.tam.y * kMarco};
    // Centred on the visible picture, which is where a finger takes it.
    Rect pr = localRect(*p);
    // With centred anchors the position counts from the middle of the part's rectangle, so that
    // middle is subtracted. For a rectangle {0, 0, 100, 100} and a picture centred at (25, 75) the
    // frame goes to (-25, 25).
    setAnchoredPosition(*marco, {caja.centro.x - (pr.x + pr.width / 2), caja.centro.y - (pr.y + pr.height / 2)});
    marco->setActive(true);
    marco->markChanged();
  }
  if (Image* image = p->getComponent<Image>()) image->raycastTarget = true;
  if (!p->getComponent<DragScriptEditor>()) p->addComponent<DragScriptEditor>();
  BoxCollider2D* box = p->getComponent<BoxCollider2D>();
  if (!box) box = p->addComponent<BoxCollider2D>();
  // The collider covers the visible picture, so a press on the layer's empty margin does not take
  // hold of the part.
  box->size = caja.tam;
  box->offset = caja.centro;
  if (textoMover) textoMover->setActive(true);
  if (acciones) acciones->setActive(true);
}

// Undoes `ponerLibreCategoria`. The frame, hint and actions are put away even if the part can no
// longer be found.
void PositionController::quitarLibreCategoria(const std::string& cual) {
  const std::string categoria = cual;  // may be panelActivo itself
  panelActivo.clear();
  if (GameObject* p = parte(categoria)) {
    if (auto* d = p->getComponent<DragScriptEditor>()) engine().destroy(d);
    if (auto* box = p->getComponent<BoxCollider2D>()) engine().destroy(box);
    if (Image* image = p->getComponent<Image>()) image->raycastTarget = false;
  }
  if (GameObject* marco = prefabRecuadro.get()) {
    marco->setActive(false);
    // Back out of the character, so a saved look never carries it.
    if (casaMarco_) marco->setParent(casaMarco_.get(), false);
  }
  if (textoMover) textoMover->setActive(false);
  if (acciones) acciones->setActive(false);
  activo = false;
}

void PositionController::quitarRecuadro() {
  if (!panelActivo.empty()) quitarLibreCategoria(panelActivo);
}

void PositionController::girarPosicion() {
  const std::string categoria = panelActivo.empty() ? categoriaActiva() : panelActivo;
  GameObject* p = parte(categoria);
  if (!p) return;
  // Toggles between mirrored and upright; any rotation whose y is not exactly -1 becomes mirrored.
  p->setLocalRotation(p->localRotation().y == -1 ? Quaternion::identity() : kGirado);
}

// Restores the position alone; a mirrored part stays mirrored.
void PositionController::resetearPosicion() {
  const std::string categoria = panelActivo.empty() ? categoriaActiva() : panelActivo;
  GameObject* p = parte(categoria);
  ControlJuego* cj = ControlJuego::instance();
  if (!p || !cj) return;
  p->setLocalPosition(cj->obtenerPosicionInicial(categoria));
}

void DragScriptEditor::describe(TypeBuilder<DragScriptEditor>& t) {
  t.operation("Actualizar", &DragScriptEditor::Actualizar);
}

bool DragScriptEditor::dentro(Vector2 canvas) const { return enCaja(gameObject(), canvas); }

bool DragScriptEditor::onPointerDown(const PointerEventData& e) {
  if (!dentro(e.position)) return false;
  Vector2 w = canvasToObjectSpace(gameObject(), e.position);
  Vector3 p = gameObject().position();
  // `deltaX` is the part's own x, so dragging moves it up and down only. `deltaY` is the gap to
  // the finger: a press at y 120 on a part at y 100 stores 20, and a finger at 150 then puts it at
  // 130.
  deltaX = p.x;
  deltaY = w.y - p.y;
  moveAllowed = true;
  return true;
}

void DragScriptEditor::onPointerUp(const PointerEventData&) { moveAllowed = false; }

bool DragScriptEditor::onBeginDrag(const PointerEventData& e) {
  // If no press was accepted before, it is replayed from where the finger went down, not from
  // where the drag has got to.
  if (!moveAllowed && !onPointerDown({e.pressPosition, e.pressPosition, {}, e.world, e.pressed})) return false;
  return true;
}

void DragScriptEditor::onDrag(const PointerEventData& e) {
  if (!moveAllowed) return;
  GameObject& self = gameObject();
  Vector2 w = canvasToObjectSpace(self, e.position);
  self.setPosition({deltaX, w.y - deltaY, self.position().z});
  // Read again after the move, so that x and y keep their new values while the local depth is set
  // to -1.
  Vector3 l = self.localPosition();
  self.setLocalPosition({l.x, l.y, -1});
}

void DragScriptEditor::onEndDrag(const PointerEventData&) { moveAllowed = false; }

void DragButton::describe(TypeBuilder<DragButton>& t) {
  t.operation("Delete", &DragButton::Delete);
  t.looksUp(kDeleteToggle);
}

// Destroys the object only while the delete toggle is on; a missing toggle does nothing.
void DragButton::Delete() {
  GameObject* toggle = lookUp(kDeleteToggle);
  Toggle* t = toggle ? toggle->getComponent<Toggle>() : nullptr;
  if (t && t->isOn) engine().destroy(&gameObject());
}

bool DragButton::onBeginDrag(const PointerEventData& e) {
  EventSystem* events = EventSystem::current();
  // Only the object whose name equals the selected one's may start a drag.
  if (!events || !events->selected() || events->selected()->name() != gameObject().name()) return false;
  log::info(gameObject().name());
  Vector2 w = canvasToObjectSpace(gameObject(), e.pressPosition);
  Vector3 p = gameObject().position();
  // Unlike `DragScriptEditor`, this keeps the finger's gap on both axes, so the object moves
  // freely.
  deltaX = w.x - p.x;
  deltaY = w.y - p.y;
  moveAllowed = true;
  return true;
}

void DragButton::onDrag(const PointerEventData& e) {
  if (!moveAllowed) return;
  log::info(gameObject().name());
  Vector2 w = canvasToObjectSpace(gameObject(), e.position);
  gameObject().setPosition({w.x - deltaX, w.y - deltaY, 0});
  Vector3 l = gameObject().localPosition();
  gameObject().setLocalPosition({l.x, l.y, -1});
}

void DragButton::onEndDrag(const PointerEventData&) { moveAllowed = false; }

namespace EncontrarObjetoInactivo {

// Searches depth first, starting with `parent` itself, and returns the first match without
// checking whether it is active.
GameObject* EncontrarObjeto(GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  if (parent->name() == name) return parent;
  for (GameObject* c : parent->children())
    if (GameObject* found = EncontrarObjeto(c, name)) return found;
  return nullptr;
}

}  // namespace EncontrarObjetoInactivo

}  // namespace lf
