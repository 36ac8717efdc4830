/*
 * Shows the last saved character on a showcase object. Both the scene start and the opening of the
 * panel go through mirarUltima, which reads the record and calls PonerUltimaNinaPantalla only when
 * it differs from the one shown. That method returns the object to its remembered template look
 * and then has a CharacterDresser put the record on.
 */
#include "editor/showcase/poner_ultima_nina.h"

#include <exception>

#include "data/manager/manejador_datos.h"
#include "editor/showcase/vestidor.h"
#include "platform/services/log.h"

namespace lf {

void PonerUltimaNina::describe(TypeBuilder<PonerUltimaNina>& t) {
  t.required("_personajeBase", &PonerUltimaNina::_personajeBase)
      .field("_ManosSimples", &PonerUltimaNina::_ManosSimples)
      .field("_ManosMedias", &PonerUltimaNina::_ManosMedias)
      .field("_Mascara", &PonerUltimaNina::_Mascara)
      .field("nombreMostrado", &PonerUltimaNina::nombreMostrado)
      .field("panel", &PonerUltimaNina::panel);
  t.operation("PonerUltimaNinaPantalla", &PonerUltimaNina::PonerUltimaNinaPantalla)
      .operation("MostrarVitrina", &PonerUltimaNina::MostrarVitrina);
}

void PonerUltimaNina::start() {
  mirarUltima();
  // With no record PonerUltimaNinaPantalla has not run, so the name's ribbon has to be hidden
  // here.
  if (nombreMostrado && !_personaje)
    if (GameObject* ribbon = nombreMostrado->gameObject().parent()) ribbon->setActive(false);
}

void PonerUltimaNina::MostrarVitrina() {
  GameObject* p = panel.get();
  if (!p) return;
  if (p->activeSelf()) {
    p->setActive(false);
    return;
  }
  // Looks before the panel is activated, so it opens with the new character already dressed.
  mirarUltima();
  p->setActive(true);
}

void PonerUltimaNina::mirarUltima() {
  if (!ManejadorDatos::HasInstance()) return;
  try {
    _personaje = ManejadorDatos::Instance().ObtenerUltimoPersonaje();
  } catch (const std::exception& e) {
    // A damaged last record: the showcase keeps what it shows.
    log::warn("PonerUltimaNina: the last saved character cannot be read: ", e.what());
    return;
  }
  // Records are compared by value, so an unchanged one is not dressed again. When no record is
  // stored, the look on screen stays.
  if (!_personaje || _personaje == mostrado_) return;
  PonerUltimaNinaPantalla();
}

GameObject* PonerUltimaNina::obtenerItem(std::string temaReal) {
  if (!_personajeBase) return nullptr;
  return CharacterDresser(*_personajeBase, engine().resources(), {_Mascara, _ManosSimples, _ManosMedias})
      .obtenerItem(temaReal);
}

void PonerUltimaNina::PonerUltimaNinaPantalla() {
  if (!_personajeBase || !_personaje) return;
  // The first call remembers the look before any dressing; later calls put it back. Taken after
  // vestir, the snapshot would hold the first character's clothes and hand them on to the next,
  // since vestir leaves alone whatever a record does not mention.
  if (plantilla_.empty()) {
    for (GameObject* o : _personajeBase->subtree(true)) {
      Image* image = o->getComponent<Image>();
      plantilla_.push_back({o, o->localPosition(), o->localRotation(), o->siblingIndex(),
                            image ? image->sprite : nullptr, image ? image->color : Color{1, 1, 1, 1}});
    }
  } else {
    for (const Pose& pose : plantilla_) {
      GameObject* o = pose.object.get();
      if (!o) continue;
      o->setLocalPosition(pose.position);
      o->setLocalRotation(pose.rotation);
      o->setSiblingIndex(pose.sibling);
      if (Image* image = o->getComponent<Image>()) {
        image->setSprite(pose.sprite);
        image->setColor(pose.color);
      }
    }
  }
  CharacterDresser(*_personajeBase, engine().resources(), {_Mascara, _ManosSimples, _ManosMedias}).vestir(*_personaje);
  // Set only after dressing, so mirarUltima compares against what is really on screen.
  mostrado_ = _personaje;
  if (nombreMostrado) {
    nombreMostrado->setText(_personaje->Name.value_or(""));
    if (GameObject* ribbon = nombreMostrado->gameObject().parent()) ribbon->setActive(_personaje->Name.has_value());
  }
}

void registerShowcaseBehaviours() { registerBehaviour<PonerUltimaNina>(); }

}  // namespace lf
