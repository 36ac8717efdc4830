// Placing characters in the scene, reporting their moves, and the stored
// scene coming back at start.

#include "editor/scene/scene_controller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/mover_capa.h"
#include "editor/scene/control_fondo.h"
#include "editor/scene/drag_script.h"
#include "platform/physics/collider2d.h"
#include "platform/services/log.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

namespace {

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An absent list becomes an empty one first, so callers can loop and insert without testing the
// optional. The reference points into the record itself, so edits made through it are what
// guardarEscena stores.
PlacedCharacters& lista(Personajes& p) {
  if (!p.PersonajesLista) p.PersonajesLista.emplace();
  return *p.PersonajesLista;
}

}  // namespace

void SceneController::describe(TypeBuilder<SceneController>& t) {
  t.field("prefabPersonaje", &SceneController::prefabPersonaje);
  t.field("prefabEjemploPer", &SceneController::prefabEjemploPer);
  t.field("DragablePrefab", &SceneController::DragablePrefab);
  t.field("TextoDrag", &SceneController::TextoDrag);
  t.field("ObjetosDrag", &SceneController::ObjetosDrag);
  t.field("controlFondo", &SceneController::controlFondo);
  t.looksUp(scene_names::kStage);
  t.looksUp(scene_names::kStickerLayer);
  t.looksUp(scene_names::kEditedCharacter);
  t.looksUp(scene_names::kTextField);
  t.operation("cargarEscenaPersonajes", &SceneController::cargarEscenaPersonajes);
  // The cast picks the overload without arguments; the bare name would be ambiguous between the
  // two.
  t.operation("cargarPersonajeEjemploEscena",
              static_cast<void (SceneController::*)()>(&SceneController::cargarPersonajeEjemploEscena));
  t.operation("CargarPersonajeMulti", &SceneController::CargarPersonajeMulti);
  t.operation("ActualizarEscenaPersonajes", &SceneController::ActualizarEscenaPersonajes);
  t.operation("CrearDragables", &SceneController::CrearDragables);
  t.operation("agregarObjetoDragrable", &SceneController::agregarObjetoDragrable);
  t.operation("borrarObjetosDrag", &SceneController::borrarObjetosDrag);
  t.operation("borrarEscenaPantalla", &SceneController::borrarEscenaPantalla);
  t.operation("borrarEscena", &SceneController::borrarEscena);
  t.operation("guardarFondo", &SceneController::guardarFondo);
  t.operation("guardarPiso", &SceneController::guardarPiso);
}

// Only an empty record is prepared here. The stored scene is read by mostrarEscenaGuardada, which
// has to be called separately.
void SceneController::awake() {
  if (!claimInstance()) return;
  personajeslista = Personajes();
}

// Null while there is no data manager. Callers test for that: reads then find nothing, and writes
// are skipped while the record in memory still changes.
ManejadorDatos* SceneController::datos() {
  return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr;
}

GameObject* SceneController::escenario() { return lookUp(scene_names::kStage); }

// When ObjetosDrag is not set, the layer is found by name and kept in the field. A failed search
// is tried again at the next call.
GameObject* SceneController::capaStickers() {
  if (!ObjetosDrag) ObjetosDrag = lookUp(scene_names::kStickerLayer);
  return ObjetosDrag.get();
}

// A hidden character, or one already being destroyed, counts as absent. As the whole hierarchy
// must be active, no character is found while the stage itself is hidden.
GameObject* SceneController::personajeEnEscena(const std::string& nombre) {
  GameObject* stage = escenario();
  GameObject* o = stage ? stage->findChild(nombre) : nullptr;
  return o && o->activeInHierarchy() && !o->isDestroying() ? o : nullptr;
}

void SceneController::mostrarEscena() {
  // From the editor the whole dress-up screen switches; at start (under the
  // main menu) only the stages do.
  auto* screens = engine().findBehaviour<UIManagerDressUp>();
  if (screens && screens->esEditor) {
    screens->verEditorMulti("multi");
    return;
  }
  if (GameObject* edited = lookUp(scene_names::kEditedCharacter)) edited->setActive(false);
  if (GameObject* stage = escenario()) stage->setActive(true);
}

// All earlier state is reset before reading, so a second call does not inherit flags or stickers
// from the first. The characters and the stickers are read in separate try blocks: if one of them
// is unreadable, the other still comes back.
void SceneController::mostrarEscenaGuardada() {
  personajeslista = Personajes();
  ObjetosD.reset();
  sinGuardar_ = false;
  escenaIlegible_ = stickersIlegibles_ = false;
  sinImagen_.clear();
  std::optional<Personajes> guardada;
  if (ManejadorDatos* d = datos()) {
    try {
      guardada = d->CargarPersonajes();
      // No value can mean that nothing was ever stored or that the stored text could not be
      // understood. The key being present tells them apart, and the throw sends the second case to
      // the same catch as a failed read.
      if (!guardada && d->store().has("personajesString_escena"))
        throw std::runtime_error("the stored names are not a list of names");
    } catch (const std::exception& e) {
      log::warn("SceneController: the stored scene cannot be read (", e.what(),
                 "); an empty scene is shown and the stored one is kept as it is");
      // From here until the next load guardarEscena refuses to write. guardarFondo and guardarPiso
      // also end there when this is set, so they cannot overwrite the stored scene either.
      escenaIlegible_ = true;
    }
    try {
      ObjetosD = d->cargarDraggables();
      // A stored list the manager could not read comes back as none.
      if (!ObjetosD && d->store().has("drags_escena"))
        throw std::runtime_error("the stored text is not a list of stickers");
    } catch (const std::exception& e) {
      log::warn("SceneController: the stored stickers cannot be read (", e.what(),
                 "); none are shown and the stored ones are kept as they are");
      stickersIlegibles_ = true;
    }
  }
  if (guardada) {
    personajeslista = std::move(*guardada);
    cargarEscenaPersonajes();
    return;
  }
  // First run: the example character alone; stored with the first change.
  personajeslista.PersonajesLista.emplace();
  personajeslista.Fondo = std::string();
  personajeslista.Piso = std::string();
  // This is set after an unreadable scene too. guardarEscena therefore has to test escenaIlegible_
  // before it looks at this flag.
  sinGuardar_ = true;
  if (ObjetosD) colocarObjetoDragrable(*ObjetosD);
  else ObjetosD.emplace();
  mostrarEscena();
  cargarPersonajeEjemploEscena();
}

// A character that cannot be read or placed is skipped, but its entry stays in the list and is
// stored again with the next change. The loop holds references into that list, so nothing it calls
// may add or erase entries; CargarPersonajeMulti, which does, cannot be used here.
void SceneController::cargarEscenaPersonajes() {
  if (ObjetosD) colocarObjetoDragrable(*ObjetosD);
  mostrarFondoPiso();
  ControlJuego* cj = ControlJuego::instance();
  for (const auto& [nombre, posicion] : lista(personajeslista)) {
    // This makes a repeated call harmless for characters already shown, and a name listed twice is
    // placed once.
    if (personajeEnEscena(nombre)) continue;
    if (nombre == scene_names::kExample) {
      mostrarEscena();
      cargarPersonajeEjemploEscena(posicion);
      continue;
    }
    std::optional<Personaje> guardado;
    try {
      if (ManejadorDatos* d = datos()) guardado = d->Cargar(nombre);
    } catch (const std::exception& e) {
      log::warn("SceneController: the saved \"", nombre, "\" cannot be read (", e.what(),
                "); it is left out of the scene");
      continue;
    }
    if (!guardado) {
      // Deleted outside the game: the rest of the scene still comes back.
      log::warn("SceneController: the scene names \"", nombre, "\", which is not saved; it is left out of the scene");
      continue;
    }
    if (!prefabPersonaje || !cj) {
      log::error("SceneController: no character template; \"", nombre, "\" is not placed");
      continue;
    }
    mostrarEscena();
    colocarCopia(*prefabPersonaje, nombre, posicion);
    // The name in the scene list wins over the one inside the saved record, so the record and the
    // copy just placed carry the same name.
    guardado->Name = nombre;
    Personaje antes = cj->personaje;
    cj->personaje = *guardado;
    cj->colocarPersonaje(*guardado);
    // The editor keeps the record it was editing.
    cj->personaje = std::move(antes);
  }
}

// Shared by the example and the saved characters. Image, box and DragScript are added only where
// the template lacks them, but the box size and offset are overwritten in both cases. The record
// is not touched; callers that need the character stored do that themselves.
GameObject* SceneController::colocarCopia(const GameObject& plantilla, const std::string& nombre, Vector3 posicion) {
  GameObject* stage = escenario();
  GameObject* copia = engine().instantiate(plantilla, stage);
  copia->setName(nombre);
  copia->setTag(scene_names::kCharacterTag);
  copia->setActive(true);
  copia->setLocalScale({kEscalaPersonaje, kEscalaPersonaje, kEscalaPersonaje});
  // Any depth in the given position is dropped: characters sit at 0, while new stickers start at
  // -1.
  copia->setLocalPosition({posicion.x, posicion.y, 0});
  // A finger takes the character by its box; the art's margins let presses through.
  if (!copia->getComponent<Image>()) {
    Image* toque = copia->addComponent<Image>();
    toque->setColor({1, 1, 1, 0});
    toque->raycastTarget = true;
  }
  BoxCollider2D* caja = copia->getComponent<BoxCollider2D>();
  if (!caja) caja = copia->addComponent<BoxCollider2D>();
  caja->size = kCajaPersonaje;
  caja->offset = kCajaDesplazamiento;
  if (!copia->getComponent<DragScript>()) copia->addComponent<DragScript>();
  // Stickers stay over every character.
  if (GameObject* capa = capaStickers(); capa && capa->parent() == stage) capa->setAsLastSibling();
  // Each new copy takes over as the current character, so after a full load this is the last one
  // placed.
  if (moverCapa* mc = moverCapa::Instance()) mc->personajeActual = copia;
  return copia;
}

// Shows what the record names and stores nothing. An absent or empty name leaves the screen as it
// is, so taking a background away needs a separate step, as in borrarEscena. A name holding
// "LoadedFondo" stands for the imported picture, which is loaded through ControlFondo instead of
// being put on as an item.
void SceneController::mostrarFondoPiso() {
  ControlJuego* cj = ControlJuego::instance();
  const std::string fondo = personajeslista.Fondo.value_or("");
  if (!fondo.empty()) {
    if (contiene(fondo, "LoadedFondo")) {
      if (ControlFondo* cf = controlFondo ? controlFondo.get() : ControlFondo::instance())
        cf->ponerFondo(cf->cargarFondoImportado());
    } else if (cj) {
      cj->ponerItem("fondo", fondo, false);
    }
  }
  // A floor taken away is recorded as "mascara", not as an empty name, so it passes this test and
  // is put on again like any other floor.
  const std::string piso = personajeslista.Piso.value_or("");
  if (!piso.empty() && cj) cj->ponerItem("piso", piso, false);
}

// The stage can be enabled before the controller exists or has started; in that case nothing is
// shown from here.
void EscenaMostrada::onEnable() {
  if (SceneController* s = SceneController::Instance(); s && s->started()) s->mostrarFondoPiso();
}

void SceneController::cargarPersonajeEjemploEscena() { cargarPersonajeEjemploEscena({0, 0, 0}); }

void SceneController::cargarPersonajeEjemploEscena(Vector3 v) {
  GameObject* stage = escenario();
  if (!stage) {
    log::error("SceneController: the scene has no stage \"Personajes\"");
    return;
  }
  // Unlike personajeEnEscena, this also finds a hidden example, so a second one is not made beside
  // it. The existing one keeps its place and `v` is ignored.
  if (GameObject* o = stage->findChild(scene_names::kExample); o && !o->isDestroying()) return;
  // Without a template of its own, the example is made from the ordinary character template.
  const GameObject* plantilla = prefabEjemploPer ? prefabEjemploPer.get() : prefabPersonaje.get();
  if (!plantilla) {
    log::error("SceneController: no example character template");
    return;
  }
  mostrarEscena();
  colocarCopia(*plantilla, scene_names::kExample, v);
}

// Everything that can fail is checked before the screen changes, so a missing or unreadable
// character leaves the scene and its record as they were. A character already shown is not
// refreshed; it has to be thrown away first.
void SceneController::CargarPersonajeMulti(std::string per) {
  if (personajeEnEscena(per)) {
    log::info("no se puede actualizar, borra primero");
    return;
  }
  ControlJuego* cj = ControlJuego::instance();
  std::optional<Personaje> registro;
  try {
    if (ManejadorDatos* d = datos()) registro = d->Cargar(per);
  } catch (const std::exception& e) {
    log::error("SceneController: the saved \"", per, "\" cannot be read: ", e.what());
    return;
  }
  if (!registro || !prefabPersonaje || !cj) {
    log::warn("SceneController: \"", per, "\" cannot be placed (not saved, or no character template)");
    return;
  }
  mostrarEscena();
  registro->Name = per;
  colocarCopia(*prefabPersonaje, per, {registro->X, registro->Y, 0});
  AgregarEscenaPersonajes(*registro);
  // ControlJuego holds the placed character's record only during colocarPersonaje; the record
  // being edited is put back afterwards.
  Personaje antes = cj->personaje;
  cj->personaje = *registro;
  cj->colocarPersonaje(*registro);
  cj->personaje = std::move(antes);
}

void SceneController::AgregarEscenaPersonajes(Personaje p) {
  p.X = 0;
  p.Y = 0;
  const std::string nombre = p.Name.value_or("");
  PlacedCharacters& l = lista(personajeslista);
  // An existing entry is reused, so adding the same name again does not list it twice.
  auto it = std::find_if(l.begin(), l.end(), [&](const auto& e) { return e.first == nombre; });
  if (it == l.end()) l.emplace_back(nombre, Vector3{0, 0, 0});
  else it->second = {0, 0, 0};
  guardarEscena();
}

// Stickers are recognised by a part of their name and have no entry of their own to update: the
// whole sticker list is rebuilt from the screen. For characters, `tipo` "guardar" writes the
// current position and any other value removes the entry.
void SceneController::ActualizarEscenaPersonajes(std::string nombre, std::string tipo) {
  if (contiene(nombre, "ObjetoDrag") || contiene(nombre, "TextoDrag")) {
    agregarObjetoDragrable(tipo == "borrar");
    guardarStickers();
    return;
  }
  PlacedCharacters& l = lista(personajeslista);
  auto it = std::find_if(l.begin(), l.end(), [&](const auto& e) { return e.first == nombre; });
  if (tipo == "guardar") {
    GameObject* stage = escenario();
    GameObject* hijo = stage ? stage->findChild(nombre) : nullptr;
    // With no such child on the stage there is no position to read, so the old entry stays and
    // nothing is stored.
    if (!hijo) return;
    Vector3 p = hijo->localPosition();
    if (it == l.end()) l.emplace_back(nombre, Vector3{p.x, p.y, 0});
    else it->second = {p.x, p.y, 0};
  } else {
    log::info("el personaje se borro");
    // Only the record loses the character here; the object on the stage is not touched.
    if (it != l.end()) l.erase(it);
  }
  guardarEscena();
}

// The record changes first, so the new background holds for this session even if storing fails.
// Normally just this one name is written. A first-run scene has to be stored whole, and an
// unreadable one must stay as it is; guardarEscena handles both.
void SceneController::guardarFondo(std::string nombre) {
  personajeslista.Fondo = nombre;
  if (sinGuardar_ || escenaIlegible_) return guardarEscena();
  try {
    if (ManejadorDatos* d = datos()) d->guardarFondoEscena(nombre);
  } catch (const std::exception& e) {
    log::error("SceneController: the background could not be stored: ", e.what());
  }
}

void SceneController::guardarPiso(std::string nombre) {
  personajeslista.Piso = nombre;
  if (sinGuardar_ || escenaIlegible_) return guardarEscena();
  try {
    if (ManejadorDatos* d = datos()) d->guardarPisoEscena(nombre);
  } catch (const std::exception& e) {
    log::error("SceneController: the floor could not be stored: ", e.what());
  }
}

// The two families record "none" differently. "fondo_none" shows "mascara" and stores an empty
// name, while "piso_none" shows "mascara" and stores "mascara" as well. Any family other than
// "fondo" is stored as the floor.
void SceneController::ponerFondoPiso(const std::string& familia, const std::string& nombre) {
  const bool ninguno = nombre.find("none") != std::string::npos;
  if (ControlJuego* cj = ControlJuego::instance()) cj->ponerItem(familia, ninguno ? "mascara" : nombre, false);
  if (familia == "fondo") guardarFondo(ninguno ? std::string() : nombre);
  else guardarPiso(ninguno ? std::string("mascara") : nombre);
}

void SceneController::guardarEscena() {
  ManejadorDatos* d = datos();
  if (!d) return;
  if (escenaIlegible_) {
    // What could not be read is never replaced (the save tool can show it).
    log::warn("SceneController: the scene is not stored; the stored scene could not be read and is kept");
    return;
  }
  try {
    if (sinGuardar_) {
      // The first-run scene is stored whole with its first change: the
      // example where it stands, the floor and the stickers too.
      PlacedCharacters& l = lista(personajeslista);
      // The example is not in the list at first run, so it is added at the front, where it stands
      // now. If it is hidden or already thrown away, the scene is stored without it.
      if (GameObject* ejemplo = personajeEnEscena(scene_names::kExample))
        if (std::none_of(l.begin(), l.end(), [](const auto& e) { return e.first == scene_names::kExample; })) {
          Vector3 p = ejemplo->localPosition();
          l.emplace(l.begin(), scene_names::kExample, Vector3{p.x, p.y, 0});
        }
      // This must be cleared before guardarStickers below, which would otherwise call back into
      // this method without end.
      sinGuardar_ = false;
      d->guardarPersonajes(personajeslista);
      d->guardarPisoEscena(personajeslista.Piso.value_or(""));
      guardarStickers();
      return;
    }
    d->guardarPersonajes(personajeslista);
  } catch (const std::exception& e) {
    log::error("SceneController: the scene could not be stored: ", e.what());
  }
}

void SceneController::guardarStickers() {
  // A first-run scene goes through guardarEscena, which clears the flag and calls back here. With
  // an unreadable scene that detour would be refused and the stickers lost, so they are stored
  // directly instead.
  if (sinGuardar_ && !escenaIlegible_) return guardarEscena();
  ManejadorDatos* d = datos();
  if (!d) return;
  if (stickersIlegibles_) {
    log::warn("SceneController: the stickers are not stored; the stored ones could not be read and are kept");
    return;
  }
  // The missing-picture stickers are joined to a copy, so they do not enter ObjetosD. An absent
  // list is stored as an empty one.
  std::vector<Sticker> todos = ObjetosD.value_or(std::vector<Sticker>{});
  // Stickers whose picture is missing stay stored, after the others.
  todos.insert(todos.end(), sinImagen_.begin(), sinImagen_.end());
  try {
    d->guardarDrags(todos);
  } catch (const std::exception& e) {
    log::error("SceneController: the stickers could not be stored: ", e.what());
  }
}

void SceneController::borrarEscenaPantalla() {
  ControlJuego* cj = ControlJuego::instance();
  if (!cj) return;
  biblioteca::enlazar(*cj);
  const auto& t = biblioteca::textos().CLEAN_SCENE;
  // The answer comes later and the callback holds a bare `this`, so the controller must still
  // exist when it runs.
  cj->preguntar(&t[0], t[1], false, false, [this] { borrarEscena(); });
}

// The placed characters stay, both on the stage and in the record. The names are emptied in memory
// too; otherwise mostrarFondoPiso would bring the old background back the next time the stage is
// shown.
void SceneController::borrarEscena() {
  if (ControlJuego* cj = ControlJuego::instance()) {
    biblioteca::enlazar(*cj);
    biblioteca::mostrar(cj->panelConfirmar.get(), false);
  }
  borrarObjetosDrag();
  personajeslista.Fondo = std::string();
  personajeslista.Piso = std::string();
  // The same split as in guardarFondo, with one guardarEscena covering both names. After an
  // unreadable scene the screen is cleared but the stored scene is kept.
  if (sinGuardar_ || escenaIlegible_) {
    guardarEscena();
  } else if (ManejadorDatos* d = datos()) {
    try {
      d->guardarFondoEscena("");
      d->guardarPisoEscena("");
    } catch (const std::exception& e) {
      log::error("SceneController: the cleared scene could not be stored: ", e.what());
    }
  }
  // The empty name in the record does not clear the screen by itself, so the shown background is
  // removed here.
  if (ControlFondo* cf = controlFondo ? controlFondo.get() : ControlFondo::instance()) cf->QuitarFondo();
  log::info("BORRAR ESTE PERSONAJE PERMANENTEMENTE");
}

}  // namespace lf
