// The scene as one record and back, for its undo history.

#include <algorithm>
#include <exception>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/scene/scene_controller.h"
#include "platform/services/log.h"

namespace lf {

namespace {

bool listed(const PlacedCharacters& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
}

}  // namespace

SceneLook SceneController::vistaActual() {
  SceneLook look;
  look.placed = personajeslista;
  if (!look.placed.PersonajesLista) look.placed.PersonajesLista.emplace();
  PlacedCharacters& list = *look.placed.PersonajesLista;
  // The first-run scene shows the example before it is stored with her.
  if (sinGuardar_)
    if (GameObject* ejemplo = personajeEnEscena(scene_names::kExample); ejemplo && !listed(list, ejemplo->name())) {
      Vector3 p = ejemplo->localPosition();
      list.emplace(list.begin(), scene_names::kExample, Vector3{p.x, p.y, 0});
    }
  look.placed.Fondo = look.placed.Fondo.value_or("");
  look.placed.Piso = look.placed.Piso.value_or("");
  look.stickers = ObjetosD.value_or(std::vector<Sticker>{});
  for (const Sticker& s : sinImagen_)
    if (std::find(look.stickers.begin(), look.stickers.end(), s) == look.stickers.end()) look.stickers.push_back(s);
  return look;
}

void SceneController::restaurar(const SceneLook& look) {
  const PlacedCharacters list = look.placed.PersonajesLista.value_or(PlacedCharacters{});
  // Characters the look does not hold leave the stage (tagged first, so
  // nothing counts them as placed while they go).
  if (GameObject* stage = escenario())
    for (GameObject* o : stage->children())
      if (o->compareTag(scene_names::kCharacterTag) && !o->isDestroying() && !listed(list, o->name())) {
        o->setTag("lost");
        engine().destroy(o);
      }
  personajeslista = look.placed;
  personajeslista.PersonajesLista = list;
  for (const auto& [nombre, posicion] : list)
    if (GameObject* o = personajeEnEscena(nombre)) o->setLocalPosition({posicion.x, posicion.y, 0});
  ObjetosD = look.stickers;
  // An empty background or floor shows none; the rest (characters that come
  // back, stickers, a background or floor) as the stored scene comes back.
  if (ControlJuego* cj = ControlJuego::instance()) {
    if (personajeslista.Fondo.value_or("").empty()) cj->ponerItem("fondo", "mascara", false);
    const std::string piso = personajeslista.Piso.value_or("");
    if (piso.empty() || piso == "mascara") cj->ponerItem("piso", "mascara", false);
  }
  cargarEscenaPersonajes();

  ManejadorDatos* d = datos();
  if (!d) return;
  if (escenaIlegible_) {
    log::warn("SceneController: the scene is not stored; the stored scene could not be read and is kept");
  } else {
    try {
      sinGuardar_ = false;
      d->guardarPersonajes(personajeslista);
      d->guardarPisoEscena(personajeslista.Piso.value_or(""));
    } catch (const std::exception& e) {
      log::error("SceneController: the scene could not be stored: ", e.what());
    }
  }
  if (stickersIlegibles_) {
    log::warn("SceneController: the stickers are not stored; the stored ones could not be read and are kept");
    return;
  }
  try {
    // The look already holds the stickers whose picture is missing.
    d->guardarDrags(look.stickers);
  } catch (const std::exception& e) {
    log::error("SceneController: the stickers could not be stored: ", e.what());
  }
}

}  // namespace lf
