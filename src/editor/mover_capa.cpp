/*
 * Keeps a register of the edited character's layers and uses it to find, move, save and restore
 * them. registrarCapas() fills three lists that share one index: the layer objects, their names in
 * default order, and a map from name to index. Lookups go through capa(), which first calls
 * asegurarRegistro() to rebuild the register if the character or a layer has gone. Stacking order
 * is the sibling index of each layer, so saving reads those indexes and restoring sets them.
 */
#include "editor/mover_capa.h"

#include <algorithm>

#include "editor/categorias.h"
#include "platform/services/log.h"
#include "tools/item_panel_names.h"

namespace lf {

namespace {
bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Objects under the character root that are not layers: the root itself and
// the sub-layers of a layer.
bool noEsCapa(const std::string& name) {
  // The tests look anywhere in the name, so a layer whose name contains "_0" or "_1", even as part
  // of "_10", would be left out of the register. "Gorro1" has no underscore and so needs its own
  // test.
  return contiene(name, "Personaje") || contiene(name, "_0") || contiene(name, "_1") || name == "cabeza" ||
         name == "Gorro1";
}

void alternar(GameObject* panel) {
  if (panel) panel->setActive(!panel->activeSelf());
}
}  // namespace

GameObject* buscarEnEscena(Engine& engine, std::string_view name) {
  // Objects already being destroyed are skipped, so during a scene change the caller does not get
  // one that is about to go. With several of the same name, the first in the engine's list wins.
  for (GameObject* o : engine.allObjects(true))
    if (o->name() == name && !o->isDestroying()) return o;
  return nullptr;
}

void moverCapa::describe(TypeBuilder<moverCapa>& t) {
  t.required("personaje", &moverCapa::personaje);
  t.field("menu", &moverCapa::menu);
  t.field("menuPos", &moverCapa::menuPos);
  t.field("fondo", &moverCapa::fondo);
  t.field("piso", &moverCapa::piso);
  t.operation("ReestablecerCapas", &moverCapa::ReestablecerCapas);
  t.operation("moverCapaArriba", &moverCapa::moverCapaArriba);
  t.operation("moverCapaAbajo", &moverCapa::moverCapaAbajo);
  t.operation("mostrarMenu", &moverCapa::mostrarMenu);
  t.operation("mostrarMenuPos", &moverCapa::mostrarMenuPos);
  t.looksUp(kEditedCharacter).looksUp(item_panel::kOpenEntries);
}

// Either becomes the surviving instance or hands its references to the one that exists and
// destroys its own object.
void moverCapa::awake() {
  moverCapa* current = instance_.get();
  if (current && current != this && !current->isDestroying()) {
    // A newly loaded main scene: its character replaces the one that went
    // with the previous scene.
    if (personaje) current->personaje = personaje;
    // Only references this copy has are handed over, so an unset one does not wipe what the
    // surviving instance holds.
    if (menu) current->menu = menu;
    if (menuPos) current->menuPos = menuPos;
    if (fondo) current->fondo = fondo;
    if (piso) current->piso = piso;
    // The scene character placed last belonged to the previous scene, so it is forgotten.
    current->personajeActual = nullptr;
    current->registrarCapas();
    engine().destroy(&gameObject());
    return;
  }
  instance_ = this;
  // Detached from its parent before being kept, since a child would go when its parent's scene is
  // unloaded.
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
  engine().dontDestroyOnLoad(&gameObject());
  if (personaje) registrarCapas();
}

void moverCapa::start() {
  asegurarRegistro();
}

// The three lists must be filled together, because capa() uses the number from nombrelayer as an
// index into layers. If two layers share a name, say at 3 and 7, both stay in the lists but the
// map keeps 7, so lookups by that name find the later one.
void moverCapa::registrarCapas() {
  layers.clear();
  nombrelayer.clear();
  capasActuales.clear();
  // Kept only to compare with the current character and never followed, so it may point to an
  // object that is gone.
  registradoPara_ = personaje.get();
  if (!personaje) return;
  for (GameObject* o : personaje->subtree(true))
    if (!noEsCapa(o->name())) layers.emplace_back(o);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    capasActuales.push_back(layers[i]->name());
    nombrelayer[layers[i]->name()] = int(i);
  }
}

void moverCapa::asegurarRegistro() {
  if (!personaje) {
    // The character went with its scene and no new copy of this object came
    // to hand over the next one: take the scene's edited character by name.
    if (GameObject* found = lookUp(kEditedCharacter)) personaje = found;
  }
  bool stale = registradoPara_ != personaje.get();
  // A reference that has become empty means a layer was destroyed, so the register is rebuilt even
  // when the character is the same. If no character is found, the old register stays and its lost
  // layers give null.
  for (const auto& layer : layers) stale = stale || !layer;
  if (stale && personaje) registrarCapas();
}

GameObject* moverCapa::capa(std::string_view nombre) {
  asegurarRegistro();
  auto it = nombrelayer.find(nombre);
  if (it == nombrelayer.end() || it->second >= int(layers.size())) return nullptr;
  return layers[it->second].get();
}

GameObject* moverCapa::fondoEscena() {
  // Searched by name only while the reference is empty, and then remembered.
  if (!fondo) fondo = buscarEnEscena(engine(), categorias::kFondo);
  return fondo.get();
}

GameObject* moverCapa::pisoEscena() {
  if (!piso) piso = buscarEnEscena(engine(), categorias::kPiso);
  return piso.get();
}

GameObject* moverCapa::obtenerItem(std::string_view temaReal) {
  if (temaReal == categorias::kFondo) return fondoEscena();
  if (temaReal == categorias::kPiso) return pisoEscena();
  // These parts sit under the body layer and are not in the register, so asking capa() for them
  // directly would give null.
  if (temaReal == "cuerpo_0" || temaReal == categorias::kCuerpo1 || temaReal == categorias::kCabeza) {
    GameObject* cuerpo = capa(categorias::kCuerpo);
    return cuerpo ? cuerpo->findChild(temaReal) : nullptr;
  }
  if (contiene(temaReal, "_0")) {
    // The name without "_0" is the parent layer: for "x_0" the layer "x" is found first, then its
    // child "x_0".
    GameObject* padre = capa(quitarTodo(std::string(temaReal), "_0"));
    return padre ? padre->findChild(temaReal) : nullptr;
  }
  return capa(temaReal);
}

// Searches below the given root without using the register, so it works for characters other than
// the edited one. The background is answered before the null test, as it needs no character.
GameObject* moverCapa::obtenerItem(std::string_view temaReal, GameObject* personajeBase) {
  if (temaReal == categorias::kFondo) return fondoEscena();
  if (!personajeBase) return nullptr;
  if (temaReal == categorias::kCuerpo1) {
    GameObject* cuerpo = personajeBase->findChild(categorias::kCuerpo);
    return cuerpo ? cuerpo->findChild(temaReal) : nullptr;
  }
  if (contiene(temaReal, "_0")) {
    GameObject* padre = personajeBase->findChild(quitarTodo(std::string(temaReal), "_0"));
    return padre ? padre->findChild(temaReal) : nullptr;
  }
  return personajeBase->findChild(temaReal);
}

void moverCapa::ReestablecerCapas() {
  asegurarRegistro();
  // Going upwards matters, because each move shifts the layers after it. From C, A, B with default
  // A, B, C: A to 0 gives A, C, B, then B to 1 gives A, B, C.
  for (std::size_t i = 0; i < capasActuales.size(); ++i)
    if (GameObject* layer = capa(capasActuales[i])) layer->setSiblingIndex(int(i));
}

TextArray moverCapa::ObtenerOrdenCapas() {
  asegurarRegistro();
  // Positions no registered layer occupies stay absent, and ordenarCapas() skips them. If A, B and
  // C have sibling indexes 2, 0 and 1, the result is B, C, A.
  TextArray orden(capasActuales.size());
  for (const std::string& nombre : capasActuales) {
    GameObject* layer = capa(nombre);
    if (!layer) continue;
    int at = layer->siblingIndex();
    if (at >= 0 && at < int(orden.size())) orden[at] = nombre;
  }
  return orden;
}

void moverCapa::ordenarCapas(const TextArray& capas, const std::string& nombrePersonaje) {
  asegurarRegistro();
  GameObject* root = personaje && personaje->name() == nombrePersonaje ? personaje.get() : engine().find(nombrePersonaje);
  if (!root) {
    log::error("ordenarCapas: no character named \"", nombrePersonaje, "\" is shown");
    return;
  }
  // The length is measured against the edited character's layers, even when another character is
  // being ordered. With 12 saved names and 10 layers, the first 10 are applied.
  std::size_t n = std::min(capas.size(), capasActuales.size());
  if (capas.size() != capasActuales.size())
    log::warn("ordenarCapas: the saved order of \"", nombrePersonaje, "\" names ", capas.size(),
              " layers and the character has ", capasActuales.size(), "; the first ", n, " are applied");
  for (std::size_t i = 0; i < n; ++i) {
    if (!capas[i]) {
      log::warn("ordenarCapas: entry ", i, " of the saved order is empty; skipped");
      continue;
    }
    // The head is a part of the body and not a layer to stack, so it is passed over without a
    // warning.
    if (*capas[i] == categorias::kCabeza) continue;
    GameObject* layer = root->findChild(*capas[i]);
    if (!layer) {
      log::warn("ordenarCapas: \"", nombrePersonaje, "\" has no layer \"", *capas[i], "\"; skipped");
      continue;
    }
    // The position is the entry's own index, so skipped entries do not move the later ones down:
    // after a skipped 3, the next entry still goes to 4.
    layer->setSiblingIndex(int(i));
  }
}

void moverCapa::moverPanelActivo(int paso) {
  GameObject* panel = lookUp(item_panel::kOpenEntries);
  if (!panel) return;
  // The layer's name is whatever follows the first five characters of the panel's name. A name of
  // five characters or fewer gives an empty one, which normally matches no layer and ends in the
  // warning below.
  std::string nombre = panel->name().size() > 5 ? panel->name().substr(5) : std::string();
  GameObject* layer = capa(nombre);
  if (!layer) {
    log::warn("moverCapa: the open panel \"", panel->name(), "\" names no layer");
    return;
  }
  int at = layer->siblingIndex();
  int nuevo = at + paso;
  if (nuevo < 0) nuevo = 0;
  // At the top the layer stays put: with 10 layers, one at 9 moved up would reach 10, so it is set
  // back to 9. At the bottom, -1 becomes 0.
  if (nuevo == int(capasActuales.size())) nuevo = at;
  layer->setSiblingIndex(nuevo);
  log::info(layer->name());
}

// Up means a higher sibling index and down a lower one.
void moverCapa::moverCapaArriba() { moverPanelActivo(+1); }
void moverCapa::moverCapaAbajo() { moverPanelActivo(-1); }
void moverCapa::mostrarMenu() { alternar(menu.get()); }
void moverCapa::mostrarMenuPos() { alternar(menuPos.get()); }

}  // namespace lf
