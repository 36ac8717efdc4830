/*
 * Dresses a character by putting pictures, colours, positions and mirroring on the layers that
 * moverCapa finds, and reads them back into a Personaje record. ponerItem is the step shared by
 * stored records, the default look and the example look: it turns an item name into pictures for
 * one layer and its companions. colocarPersonaje applies a whole record, and aspectoActual is its
 * counterpart for the edited character. Both share itemsDesconocidos_, which carries names without
 * a picture from loading to saving. start must record the initial positions in pInicial before
 * resets can restore them.
 */
#include "editor/control_juego.h"

#include "data/manager/manejador_datos.h"
#include "data/names/nombres.h"
#include "editor/library/library_names.h"
#include "editor/mover_capa.h"
#include "editor/partes_ref.h"
#include "editor/position/zoom_personaje.h"
#include "editor/scene/scene_controller.h"
#include "editor/showcase/vestidor.h"
#include "platform/services/log.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

namespace {

namespace cat = categorias;

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The colour every layer gets back with the default look: 255 as written
// (drawn as white, stored as 255 when the character is saved).
constexpr Color kBlancoGuardado{255, 255, 255, 1};
constexpr Color kBlanco{1, 1, 1, 1};
// In a record this value means that no colour was stored, so colocarPersonaje leaves the layer's
// colour alone.
constexpr Color kSinColor{0, 0, 0, 0};
// The mirrored state: a half turn about the vertical axis.
constexpr Quaternion kGirado{0, -1, 0, 0};

// A missing object is passed over in silence, because callers look up layers that may not exist;
// an object without an Image is logged.
Image* imagenDe(GameObject* o, std::string_view what) {
  if (!o) return nullptr;
  Image* image = o->getComponent<Image>();
  if (!image) log::error("the layer \"", o->name(), "\" has no picture for ", what);
  return image;
}

void mostrar(GameObject* o, SpritePtr sprite) {
  if (Image* image = imagenDe(o, sprite ? sprite->name : std::string("nothing"))) image->setSprite(std::move(sprite));
}

void pintar(GameObject* o, Color color) {
  if (!o) return;
  if (Image* image = o->getComponent<Image>()) image->setColor(color);
}

Color colorDe(GameObject* o) {
  Image* image = o ? o->getComponent<Image>() : nullptr;
  return image ? image->color : Color{};
}

// A missing layer or picture reads as "mascara", so it is recorded as an empty part rather than as
// an empty name.
std::string nombreImagen(GameObject* o) {
  Image* image = o ? o->getComponent<Image>() : nullptr;
  return image && image->sprite ? image->sprite->name : std::string(cat::kMascara);
}

}  // namespace

void ControlJuego::describe(TypeBuilder<ControlJuego>& t) {
  t.field("escenaPersonajes", &ControlJuego::escenaPersonajes);
  t.operation("ponerItem", &ControlJuego::ponerItem);
  t.operation("construirPersonaje", &ControlJuego::construirPersonaje);
  t.operation("rotarObjetoActivo", &ControlJuego::rotarObjetoActivo);
  t.operation("reestablecerPersonaje", &ControlJuego::reestablecerPersonaje);
  t.operation("colocarLaila", &ControlJuego::colocarLaila);
  t.operation("cargarEscenaPersonajes", &ControlJuego::cargarEscenaPersonajes);
  t.operation("CargarPersonajeMulti", &ControlJuego::CargarPersonajeMulti);
  t.operation("ActualizarEscenaPersonajes", &ControlJuego::ActualizarEscenaPersonajes);
  t.operation("CrearDragables", &ControlJuego::CrearDragables);
  t.operation("borrarEscenaPantalla", &ControlJuego::borrarEscenaPantalla);
  t.operation("borrarEscena", &ControlJuego::borrarEscena);
  t.operation("guardarFondo", &ControlJuego::guardarFondo);
  t.operation("guardarPiso", &ControlJuego::guardarPiso);
  describeLibrary(t);
  describePanels(t);
}

namespace {

// The argument only names the refused request in the log. The forwarding methods below do nothing
// more when this returns null.
SceneController* escena(const char* para) {
  SceneController* s = SceneController::Instance();
  if (!s) log::warn("ControlJuego: the scene has no SceneController for ", para);
  return s;
}

}  // namespace

void ControlJuego::cargarEscenaPersonajes() {
  if (SceneController* s = escena("cargarEscenaPersonajes")) s->cargarEscenaPersonajes();
}
void ControlJuego::CargarPersonajeMulti(std::string per) {
  if (SceneController* s = escena("CargarPersonajeMulti")) s->CargarPersonajeMulti(std::move(per));
}
void ControlJuego::ActualizarEscenaPersonajes(std::string nombre, std::string tipo) {
  if (SceneController* s = escena("ActualizarEscenaPersonajes"))
    s->ActualizarEscenaPersonajes(std::move(nombre), std::move(tipo));
}
void ControlJuego::CrearDragables(std::string categoria) {
  if (SceneController* s = escena("CrearDragables")) s->CrearDragables(std::move(categoria));
}
void ControlJuego::borrarEscenaPantalla() {
  if (SceneController* s = escena("borrarEscenaPantalla")) s->borrarEscenaPantalla();
}
void ControlJuego::borrarEscena() {
  if (SceneController* s = escena("borrarEscena")) s->borrarEscena();
}
void ControlJuego::guardarFondo(std::string nombre) {
  if (SceneController* s = escena("guardarFondo")) s->guardarFondo(std::move(nombre));
}
void ControlJuego::guardarPiso(std::string nombre) {
  if (SceneController* s = escena("guardarPiso")) s->guardarPiso(std::move(nombre));
}

// Searches the engine while no controller is registered; the result is null when there is no
// engine either, so callers must check it.
ControlJuego* ControlJuego::instance() {
  if (ControlJuego* c = Instance()) return c;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<ControlJuego>() : nullptr;
}

void ControlJuego::awake() {
  // A controller that cannot claim the single instance stops here, before it moves its object or
  // sets up a record.
  if (!claimInstance()) return;
  // The names of the scene's objects are refused as characters' names; they
  // are read from the data the engine runs on, once per resource root.
  static std::filesystem::path raizLeida;
  if (const std::filesystem::path& raiz = engine().resources().root(); raiz != raizLeida) {
    biblioteca::leerNombresDeEscena(raiz);
    raizLeida = raiz;
  }
  // Other controllers find this object by name, also while the editor stage
  // it comes with is hidden, so it stands at the top of the scene.
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
  personaje = Personaje();
  // The part list is optional, and here it exists but is empty; colocarPersonaje treats a record
  // without a list differently and stops before touching any part.
  personaje.Elementos.emplace();
}

void ControlJuego::start() {
  // The main menu opens first.
  if (auto* screens = engine().findBehaviour<UIManagerDressUp>()) screens->abrirMain();
  // The manager stays null when no data manager exists yet, so users of the field must test it.
  manager = ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr;
  leerCatalogo();
  categorias = cat::edicion();
  moverCapa* mc = capas();
  if (!mc) return;
  // The map is static and outlives the controller, so positions from an earlier scene are dropped
  // first.
  pInicial.clear();
  for (const std::string& c : categorias) {
    if (cat::itemsNoP.contiene(c)) continue;
    GameObject* layer = mc->obtenerItem(c);
    if (!layer) {
      log::warn("ControlJuego: the edited character has no layer \"", c, "\"");
      continue;
    }
    if (cat::categoriasEspecial.contiene(c)) {
      Vector3 p = layer->parent() ? layer->parent()->localPosition() : Vector3{};
      pInicial[c] = p;
      log::info("categoria Especial(", p.x, ", ", p.y, ", ", p.z, ")");
    } else {
      // This must be read before any record is placed, since colocarPersonaje moves the same
      // layers and the starting position would be lost.
      pInicial[c] = layer->localPosition();
    }
  }
  // The stored scene, or the first-run scene with the example character.
  if (SceneController* s = SceneController::Instance()) s->mostrarEscenaGuardada();
}

moverCapa* ControlJuego::capas() {
  moverCapa* mc = moverCapa::Instance();
  if (!mc) log::error("ControlJuego: there is no moverCapa in the scene");
  return mc;
}

SpritePtr ControlJuego::mascara() {
  if (PartesRef* refs = PartesRef::current(); refs && refs->mascara) return refs->mascara;
  // Without the shared pictures the empty picture's own resource stands in.
  return engine().resources().load(cat::kRutaMascara);
}

// The stage is looked up on first need and then kept. Being active itself is not enough: a hidden
// parent also means the editor mode.
bool ControlJuego::modoEscena() {
  if (!escenaPersonajes) escenaPersonajes = lookUp(library_names::kSceneStage);
  return escenaPersonajes && escenaPersonajes->activeInHierarchy();
}

GameObject* ControlJuego::personajeEnEscena() {
  if (!personaje.Name) return nullptr;
  // The stage's own shown child comes first, so an object of the same name elsewhere is taken only
  // when the stage has none to offer.
  if (escenaPersonajes)
    if (GameObject* o = escenaPersonajes->findChild(*personaje.Name); o && o->activeInHierarchy()) return o;
  return engine().find(*personaje.Name);
}

std::vector<SpritePtr> ControlJuego::obtenerSprite(const std::string& tema, int indice) {
  return picturesOfItem(engine().resources(), tema, indice, mascara());
}

// Works in three steps: find the layer, turn the name into pictures, then fill the layer and its
// companions. A false result tells colocarPersonaje to keep the name; the layer itself may already
// have been emptied by then.
bool ControlJuego::ponerItem(std::string categoria, std::string nombre, bool esPersonajeNoEditor) {
  engine().resources().unloadUnused();
  moverCapa* mc = capas();
  if (!mc) return false;
  GameObject* raiz = nullptr;
  if (esPersonajeNoEditor) {
    raiz = personajeEnEscena();
    if (!raiz) {
      log::error("ponerItem: no scene character named \"", personaje.Name.value_or(""), "\" is shown");
      return false;
    }
  }
  // All layer lookups below go through this, so one body serves both the edited character and a
  // scene copy.
  auto capa = [&](std::string_view n) { return esPersonajeNoEditor ? mc->obtenerItem(n, raiz) : mc->obtenerItem(n); };

  // The item's name decides the family, not the category: "alas" with "alasCompra_3" gives the
  // suffix "Compra", the prefix "alasCompra_" and the number 3. The layer is still "alas", as the
  // mark is taken off the category.
  bool compra = contiene(nombre, cat::kCompra);
  categoria = quitarTodo(std::move(categoria), cat::kCompra);
  // Whatever goes on now replaces an item the character kept from its record.
  if (!esPersonajeNoEditor) itemsDesconocidos_.erase(categoria);
  std::string suffix = compra ? std::string(cat::kCompra) : std::string();
  if (contiene(nombre, cat::kManosBase)) nombre = cat::kMascara;

  GameObject* T = capa(categoria);
  if (!T) {
    log::error("ponerItem: there is no layer \"", categoria, "\" for \"", nombre, "\"");
    return false;
  }
  PartesRef* refs = PartesRef::current();
  SpritePtr vacia = mascara();
  SpritePtr manosSimples = refs ? refs->ManosSimples : nullptr;
  SpritePtr manosMedias = refs ? refs->ManosMedias : nullptr;

  if (nombre == cat::kMascara) {
    mostrar(T, vacia);
    if (categoria == cat::kSueter) {
      mostrar(capa(cat::kSueter0), vacia);
      // The hands were changed to suit the sweater, so taking it off must give the plain ones
      // back.
      mostrar(capa(cat::kManos), manosSimples);
    }
    return true;
  }

  std::vector<SpritePtr> P;
  // The whole prefix must match, so "ojos_5" offered to "boca" gives no number and takes the path
  // that empties the layer.
  if (std::optional<int> n = numeroDeItem(nombre, categoria + suffix + "_")) {
    P = obtenerSprite(categoria + suffix, *n);
  } else {
    log::warn("ponerItem: \"", nombre, "\" is not an item name of \"", categoria, "\"");
  }
  if (P.empty()) {
    // Nothing to show: the layer (and what the item would have filled) is emptied.
    log::warn("ponerItem: \"", nombre, "\" is skipped; \"", categoria, "\" shows nothing");
    mostrar(T, vacia);
    if (categoria == cat::kSueter) {
      mostrar(capa(cat::kSueter0), vacia);
      mostrar(capa(cat::kManos), manosSimples);
    } else if (categoria == cat::kCuerpo) {
      mostrar(capa(cat::kCuerpo1), vacia);
    }
    return false;
  }
  // A sweater fills two layers: the second picture goes on its own layer and the first on
  // "sueter_0". Both this and the body case index P[1], so they rely on obtenerSprite returning
  // two pictures for these categories.
  if (categoria == cat::kSueter) {
    mostrar(T, P[1]);
    mostrar(capa(cat::kSueter0), P[0]);
    // A sweater whose second picture is the empty one leaves the hands plain.
    mostrar(capa(cat::kManos), P[1]->name == cat::kMascara ? manosSimples : manosMedias);
  } else {
    mostrar(T, P[0]);
    if (categoria == cat::kCuerpo) mostrar(capa(cat::kCuerpo1), P[1]);
  }
  return true;
}

void ControlJuego::construirPersonaje() {
  // Checked first because aspectoActual returns a record without parts when there are no layers,
  // and moving that in would wipe the current one.
  if (!capas()) return;
  Personaje leido = aspectoActual();
  // Only the parts and their order are taken over; the name and profile of the current record
  // stay.
  personaje.Elementos = std::move(leido.Elementos);
  personaje.OrdenPartes = std::move(leido.OrdenPartes);
}

Personaje ControlJuego::aspectoActual() {
  Personaje aspecto;
  moverCapa* mc = capas();
  if (!mc) return aspecto;
  aspecto.Elementos.emplace();
  aspecto.OrdenPartes = mc->ObtenerOrdenCapas();
  for (const std::string& c : categorias) {
    if (c == cat::kFondo) continue;
    GameObject* L = mc->obtenerItem(c);
    if (!L) {
      log::error("construirPersonaje: the edited character has no layer \"", c, "\"");
      continue;
    }
    std::string nombre;
    std::vector<Color> colores;
    if (c == cat::kSueter) {
      GameObject* S = mc->obtenerItem(cat::kSueter0);
      // The name is read from "sueter_0" because ponerItem puts the item's first picture there.
      nombre = nombreImagen(S);
      if (nombre != cat::kSueter0) nombre = sinSufijoDeHoja(nombre);
      // The order is "sueter_0" first, then "sueter"; colocarPersonaje reads index 0 and 1 the
      // same way, so both must change together.
      colores = {colorDe(S), colorDe(L)};
    } else {
      nombre = nombreImagen(L);
      // "cuerpo_0_0" has ten characters and becomes "cuerpo_0", while shorter names such as
      // "cuerpo_0" or "cuerpo_12" are already item names.
      if (contiene(nombre, cat::kCuerpo) && nombre.size() >= 10) nombre = sinSufijoDeHoja(nombre);
      colores = {colorDe(L)};
    }
    // An item the game could not show keeps its name until the player
    // puts something else on that part.
    if (auto kept = itemsDesconocidos_.find(c); kept != itemsDesconocidos_.end()) nombre = kept->second;
    // The exact comparison works because mirroring is written as kGirado, whose y is -1, and
    // undone as identity, whose y is 0.
    bool rotado = L->localRotation().y == -1;
    aspecto.Elementos->emplace_back(nombre, colores, c, rotado, L->localPosition());
  }
  return aspecto;
}

// The order matters: mirroring and old unknown names are cleared first, then the layers are
// ordered, then each part gets its turn, item, colour and position. In scene mode the target is
// found by the name in personaje, not the one in p.
void ControlJuego::colocarPersonaje(const Personaje& p) {
  moverCapa* mc = capas();
  if (!mc) return;
  const bool escena = modoEscena();
  GameObject* raiz = escena ? personajeEnEscena() : nullptr;
  if (escena && !raiz) {
    log::error("colocarPersonaje: no scene character named \"", personaje.Name.value_or(""), "\" is shown");
    return;
  }
  auto capa = [&](std::string_view n) { return escena ? mc->obtenerItem(n, raiz) : mc->obtenerItem(n); };

  // The mirror state comes from the record alone: a part it does not name
  // as mirrored is not mirrored, whatever the character showed before.
  quitarEspejos(capa);
  // Names kept for the previous character must not be saved into this one; a scene copy leaves the
  // edited character's names alone.
  if (!escena) itemsDesconocidos_.clear();
  if (p.OrdenPartes)
    mc->ordenarCapas(*p.OrdenPartes, escena ? personaje.Name.value_or("") : std::string("Personaje"));
  else
    mc->ReestablecerCapas();
  // A record without a part list changes only the mirroring and the layer order; the items already
  // worn stay.
  if (!p.Elementos) return;

  std::string sinDibujo;  // the parts this game has no picture for, told once
  for (const Elemento& e : *p.Elementos) {
    const std::string c = e.Categoria.value_or("");
    if (e.Rotado)
      if (GameObject* layer = capa(c)) layer->setLocalRotation(kGirado);
    // "base" has no item to put on, but its colour and position are still applied below.
    if (c != cat::kBase) {
      const std::string nombre = e.Nombre.value_or("");
      // An item of an older or newer game shows nothing here, but the
      // record's name for it is kept for the next save.
      if (!ponerItem(c, nombre, escena) && !nombre.empty()) {
        // The key loses "Compra" so that it matches both the erase in ponerItem and the lookup by
        // plain category in aspectoActual.
        if (!escena) itemsDesconocidos_[quitarTodo(c, cat::kCompra)] = nombre;
        sinDibujo += (sinDibujo.empty() ? "\"" : ", \"") + nombre + "\" (" + c + ")";
      }
    }
    if (c == cat::kFondo) continue;
    GameObject* T = capa(c);
    if (!T) {
      if (c != cat::kBase) log::warn("colocarPersonaje: no layer \"", c, "\"; the part is skipped");
      continue;
    }
    if (e.Color && !e.Color->empty() && (*e.Color)[0] != kSinColor) {
      const std::vector<Color>& colores = *e.Color;
      if (c == cat::kSueter) {
        // A record with a single sweater colour uses it for both layers.
        pintar(T, colores[colores.size() > 1 ? 1 : 0]);
        pintar(capa(cat::kSueter0), colores[0]);
      } else {
        pintar(T, colores[0]);
        // The hands are not an editing category and are not saved as a part, so their colour has
        // to follow the body's.
        if (c == cat::kCuerpo) pintar(capa(cat::kManos), colores[0]);
      }
    }
    GameObject* movido = cat::categoriasEspecial.contiene(c) ? T->parent() : T;
    // In the editor a zero position counts as not stored and the part stays where it is; on a
    // scene copy it is applied as written.
    if (movido && (escena || e.Posicion != Vector3{})) movido->setLocalPosition(e.Posicion);
  }
  if (!sinDibujo.empty())
    log::warn("the character \"", p.Name.value_or(""), "\" wears parts this game has no picture for: ", sinDibujo,
              "; she is shown without them and her record keeps them");
}

void ControlJuego::rotarObjetoActivo(std::string panelActivo) {
  moverCapa* mc = capas();
  GameObject* part = mc ? mc->obtenerItem(panelActivo) : nullptr;
  if (!part) {
    log::warn("rotarObjetoActivo: no part \"", panelActivo, "\"");
    return;
  }
  // The turn is set, not added, so a second call changes nothing.
  part->setLocalRotation(kGirado);
}

// The layer names come from moverCapa, while the callback decides whose layers they are, the
// edited character's or a scene copy's.
void ControlJuego::quitarEspejos(const std::function<GameObject*(std::string_view)>& capa) {
  moverCapa* mc = moverCapa::Instance();
  if (!mc) return;
  for (const std::string& nombre : mc->capasActuales)
    if (GameObject* layer = capa(nombre)) layer->setLocalRotation(Quaternion::identity());
}

void ControlJuego::restablecerPosicionesYColores(bool conSubcapas) {
  moverCapa* mc = capas();
  if (!mc) return;
  for (const std::string& c : categorias) {
    auto inicial = pInicial.find(c);
    // A category without a recorded start is skipped entirely, so its colour is not reset either.
    if (inicial == pInicial.end()) continue;
    GameObject* layer = mc->obtenerItem(c);
    if (!layer) continue;
    bool especial = cat::categoriasEspecial.contiene(c);
    if (GameObject* movido = especial ? layer->parent() : layer) movido->setLocalPosition(inicial->second);
    pintar(layer, kBlancoGuardado);
    // Without the sub-layers, "sueter_0" keeps its present colour; colocarLaila can ask for this
    // because the full reset has just run.
    if (!conSubcapas) continue;
    if (especial) pintar(mc->obtenerItem(c + "_0"), kBlancoGuardado);
    if (c == cat::kSueter) pintar(mc->obtenerItem(cat::kSueter0), kBlancoGuardado);
  }
}

// Puts the default items on first, then resets positions and colours, and clears the record's name
// and profile. The part list in personaje ends up empty, so construirPersonaje must run before the
// record describes this look.
void ControlJuego::reestablecerPersonaje() {
  moverCapa* mc = capas();
  if (!mc) return;
  mc->ReestablecerCapas();
  // A new look starts unmirrored, like the record it stands for.
  quitarEspejos([mc](std::string_view n) { return mc->obtenerItem(n); });
  itemsDesconocidos_.clear();
  static const std::pair<const char*, const char*> kDefecto[] = {
      {"cuerpo", "cuerpo_0"}, {"ojos", "ojos_87"},     {"boca", "boca_0"},
      {"cachetes", "cachetes_20"}, {"cejas", "cejas_36"}, {"cabelloFrente", "cabelloFrente_0"}};
  for (const auto& [c, item] : kDefecto) ponerItem(c, item, false);
  // Going through ponerItem rather than clearing the pictures directly also empties "sueter_0" and
  // brings back the plain hands.
  for (const char* c : {"cabelloAtras", "colitas", "collar", "aretes", "lentes", "gorro", "camiseta", "falda",
                        "pantalones", "vestido", "sueter", "calcetines", "zapatos", "alas", "bolsa"})
    ponerItem(c, std::string(cat::kMascara), false);
  personaje.Elementos.emplace();
  restablecerPosicionesYColores(true);
  personaje.Name.reset();
  personaje.Gustos.reset();
  personaje.Disgustos.reset();
  personaje.Edad.reset();
  personaje.Resumen.reset();
  // Must follow the reset above, which paints "cuerpo" and "sueter" with the 255 white; the hands
  // are outside the categories and get their colour only here.
  for (std::string_view c : {cat::kCuerpo, cat::kManos, cat::kSueter}) pintar(mc->obtenerItem(c), kBlanco);
  if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
}

void ControlJuego::colocarLaila() {
  // The example builds on the default look, so parts it does not list, such as "boca_0" and
  // "cejas_36", come from there.
  reestablecerPersonaje();
  moverCapa* mc = capas();
  if (!mc) return;
  static const std::pair<const char*, const char*> kEjemplo[] = {
      {"cabelloFrente", "cabelloFrente_20"}, {"cabelloAtras", "mascara"}, {"colitas", "colitas_4"},
      {"ojos", "ojos_86"},   {"collar", "collar_3"},   {"aretes", "aretes_6"},
      {"gorro", "gorro_1"},  {"camiseta", "camiseta_0"}, {"falda", "falda_22"},
      {"calcetines", "calcetines_27"}, {"zapatos", "zapatos_15"}};
  for (const auto& [c, item] : kEjemplo) ponerItem(c, item, false);
  personaje.Elementos.emplace();
  restablecerPosicionesYColores(false);
  personaje.Name.reset();
  personaje.Gustos.reset();
  personaje.Disgustos.reset();
  personaje.Edad.reset();
  personaje.Resumen.reset();
  const Color piel = Color::fromBytes(253, 237, 223, 255);
  const Color rosa = Color::fromBytes(255, 133, 208, 255);
  // Skin and hair are painted last, because the reset above turns the body, the sweater layer and
  // the hair white again.
  for (std::string_view c : {cat::kCuerpo, cat::kManos, cat::kSueter}) pintar(mc->obtenerItem(c), piel);
  for (std::string_view c : {"cabelloFrente", "colitas"}) pintar(mc->obtenerItem(c), rosa);
}

Vector3 ControlJuego::obtenerPosicionInicial(const std::string& categoria) const {
  auto it = pInicial.find(categoria);
  // An unknown category gives the zero position, which a caller cannot tell from a layer that
  // really started there.
  return it == pInicial.end() ? Vector3{} : it->second;
}

}  // namespace lf
