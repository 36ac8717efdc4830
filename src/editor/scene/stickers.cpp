// The scene's picture and text stickers: dropping one from an item panel,
// putting the stored ones on screen and reading the ones on screen back.

#include <exception>

#include "data/manager/manejador_datos.h"
#include "editor/categorias.h"
#include "editor/control_juego.h"
#include "editor/scene/scene_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

namespace {

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The picture family a stored sticker's name belongs to.
std::string familiaDe(const std::string& nombre) {
  // The first family found in the name wins, tried in this order, and it may stand anywhere in the
  // name. "animal_4" gives "animal", and a name holding none of the six falls through to "extra".
  for (const char* f : {"animal", "estantes", "ventana", "sticker", "muebles", "comida"})
    if (contiene(nombre, f)) return f;
  return "extra";
}

// The picture's own name is what a sticker is stored under, and imagenDeSticker later works the
// picture out from it again. Without an Image or a sprite the name is empty.
std::string nombreImagen(const GameObject& o) {
  const Image* image = o.getComponent<Image>();
  return image && image->sprite ? image->sprite->name : std::string();
}

// The drawn size and the touch area are scaled apart from the same sprite box: a box of 100 by 50
// with `tam` 0.5 is drawn 50 by 25, while `caja` alone decides the collider. An object without a
// collider is only resized.
void tamanoSegun(GameObject& o, const Sprite& sp, float tam, float caja) {
  o.ensureRect().sizeDelta = {sp.box.x * tam, sp.box.y * tam};
  if (BoxCollider2D* c = o.getComponent<BoxCollider2D>()) c->size = {sp.box.x * caja, sp.box.y * caja};
}

}  // namespace

// Works back from a stored name to its picture: family, then the purchase suffix if the name holds
// it, then the number behind that prefix. "animalCompra_3" is looked up as item 3 of
// "animalCompra". The result is null when no number can be read, the game control is absent or it
// has no picture; colocarObjetoDragrable relies on that null to keep the record aside.
SpritePtr SceneController::imagenDeSticker(const std::string& nombre) {
  const std::string familia = familiaDe(nombre);
  const std::string sufijo = contiene(nombre, categorias::kCompra) ? std::string(categorias::kCompra) : std::string();
  std::optional<int> n = numeroDeItem(nombre, familia + sufijo + "_");
  ControlJuego* cj = ControlJuego::instance();
  if (!n || !cj) return nullptr;
  std::vector<SpritePtr> p = cj->obtenerSprite(familia + sufijo, *n);
  return p.empty() ? nullptr : p[0];
}

GameObject* SceneController::nuevoSticker(SpritePtr sp, Vector3 posicion) {
  GameObject* capa = capaStickers();
  if (!capa || !DragablePrefab || !sp) return nullptr;
  GameObject* copia = engine().instantiate(*DragablePrefab, capa);
  // The counter is shared with nuevoTexto, so a picture and a text made in turn get different
  // numbers. The "ObjetoDrag" prefix matters too: agregarObjetoDragrable tells the two kinds apart
  // by whether the name holds "TextoDrag".
  copia->setName("ObjetoDrag" + std::to_string(++numerador_));
  copia->setTag(scene_names::kStickerTag);
  copia->setActive(true);
  copia->setLocalScale({1, 1, 1});
  if (Image* image = copia->getComponent<Image>()) image->setSprite(sp);
  tamanoSegun(*copia, *sp, kTamSticker, kCajaSticker);
  copia->setLocalPosition(posicion);
  return copia;
}

// Leaves the place to the caller, because a new text is placed in local coordinates and a stored
// one in world coordinates. Null means the layer or the text template is missing.
GameObject* SceneController::nuevoTexto(const std::string& cuadro, const std::string& texto) {
  GameObject* capa = capaStickers();
  if (!capa || !TextoDrag) return nullptr;
  GameObject* copia = engine().instantiate(*TextoDrag, capa);
  copia->setName("TextoDrag" + std::to_string(++numerador_));
  copia->setTag(scene_names::kStickerTag);
  copia->setActive(true);
  copia->setLocalScale({1, 1, 1});
  Resources& resources = engine().resources();
  const std::string ruta = "Sprites/texto/" + cuadro;
  if (Image* image = copia->getComponent<Image>()) {
    if (resources.exists(ruta)) image->setSprite(resources.load(ruta));
    else log::warn("SceneController: no text box picture \"", ruta, "\"; the template's box is shown");
  }
  if (GameObject* campo = lookUp(scene_names::kTextField, copia))
    if (InputField* f = campo->getComponent<InputField>()) f->setText(texto, false);
  return copia;
}

Vector3 SceneController::cascada() {
  // Each new sticker lands a little below and left of the one before, so a
  // second one never hides the first.
  GameObject* capa = capaStickers();
  // The step wraps after five: 7 children give 2 steps, 5 or 10 give none. It counts the children
  // already there, so callers need the offset before they add the new sticker.
  const int n = capa ? int(capa->childCount()) % 5 : 0;
  return {-kPasoCascada * float(n), -kPasoCascada * float(n), 0};
}

void SceneController::CrearDragables(std::string categoria) {
  EventSystem* events = EventSystem::current();
  GameObject* pulsado = events ? events->selected() : nullptr;
  if (!pulsado) {
    log::warn("CrearDragables: nothing was pressed for \"", categoria, "\"");
    return;
  }
  // The pressed button's object name serves as the item name, so a panel's buttons have to be
  // named like their items.
  soltarSticker(categoria, pulsado->name());
}

// Makes the sticker for one item and returns it, or null with a log line. The scene update at the
// end is reached only with a sticker in hand, so a failed drop changes nothing there.
GameObject* SceneController::soltarSticker(const std::string& categoria, const std::string& nombre) {
  EventSystem* events = EventSystem::current();
  GameObject* copia = nullptr;
  if (categoria == "texto") {
    std::optional<int> n = numeroDeItem(nombre, "texto_");
    if (!n) {
      log::warn("CrearDragables: \"", nombre, "\" is not a text box");
      return nullptr;
    }
    const std::string cuadro = "texto_" + std::to_string(*n);
    log::info("Resources/Sprites/texto/", cuadro);
    // Taken before nuevoTexto adds its object to the layer; afterwards the new box would count
    // itself and land one step too far.
    const Vector3 donde = kNuevoTexto + cascada();
    copia = nuevoTexto(cuadro, "");
    if (copia) copia->setLocalPosition(donde);
    // The box opens for typing at once.
    if (GameObject* campo = copia ? lookUp(scene_names::kTextField, copia) : nullptr)
      if (InputField* f = campo->getComponent<InputField>(); f && events) events->focus(f);
  } else {
    // The category comes from the panel here, so only the purchase suffix is read from the name,
    // unlike imagenDeSticker, which has to find the family as well.
    const std::string sufijo = contiene(nombre, categorias::kCompra) ? std::string(categorias::kCompra) : std::string();
    std::optional<int> n = numeroDeItem(nombre, categoria + sufijo + "_");
    ControlJuego* cj = ControlJuego::instance();
    std::vector<SpritePtr> p = n && cj ? cj->obtenerSprite(categoria + sufijo, *n) : std::vector<SpritePtr>{};
    if (p.empty()) {
      log::warn("CrearDragables: \"", nombre, "\" has no picture; no sticker is dropped");
      return nullptr;
    }
    copia = nuevoSticker(p[0], kNuevoSticker + cascada());
  }
  if (!copia) {
    log::error("CrearDragables: no sticker template or sticker layer");
    return nullptr;
  }
  ActualizarEscenaPersonajes(copia->name(), "guardar");
  return copia;
}

// Rebuilds ObjetosD from the layer's children. The list is emptied first, so without a layer it
// ends up empty rather than unset. Records in sinImagen_ have no object on the layer and are not
// added here.
void SceneController::agregarObjetoDragrable(bool) {
  GameObject* capa = capaStickers();
  ObjetosD.emplace();
  if (!capa) return;
  capa->setActive(true);
  // A sticker thrown away is tagged "lost" first, so it never counts here.
  for (GameObject* o : capa->children()) {
    if (!o->compareTag(scene_names::kStickerTag) || o->isDestroying()) continue;
    if (contiene(o->name(), "TextoDrag")) {
      // Texts are read in world coordinates and pictures in local ones, matching how
      // colocarObjetoDragrable puts each kind back. Changing one side alone would shift stickers
      // on every store and load.
      Vector3 p = o->position();
      std::string texto;
      if (GameObject* campo = lookUp(scene_names::kTextField, o))
        if (InputField* f = campo->getComponent<InputField>()) texto = f->text;
      ObjetosD->push_back(ObjetoDragableLetra(p.x, p.y, o->name(), nombreImagen(*o), texto));
    } else {
      Vector3 p = o->localPosition();
      ObjetosD->push_back(ObjetoDragable(p.x, p.y, nombreImagen(*o)));
    }
  }
}

// Replaces what is on the layer with the given records, removing every child whatever its tag. A
// picture sticker that cannot be shown goes to sinImagen_, from where vistaActual adds it to the
// scene's look again.
void SceneController::colocarObjetoDragrable(const std::vector<Sticker>& objetosDragables) {
  GameObject* capa = capaStickers();
  if (!capa) {
    log::error("SceneController: the scene has no sticker layer \"ObjetosDrag\"");
    return;
  }
  capa->setActive(true);
  for (GameObject* o : capa->children()) engine().destroy(o);
  // Emptied before the loop refills it, or records from an earlier call would pile up.
  sinImagen_.clear();
  for (const Sticker& s : objetosDragables) {
    // Both conditions are needed: a letter record whose name lacks "TextoDrag" is handled as a
    // picture through its base part.
    if (const auto* letra = std::get_if<ObjetoDragableLetra>(&s);
        letra && contiene(letra->Name.value_or(""), "TextoDrag")) {
      GameObject* copia = nuevoTexto(letra->TipoCuadro.value_or(""), letra->Texto.value_or(""));
      if (!copia) continue;
      // The world position is set first and the local x and y that result are kept; only the local
      // depth is then replaced by -1, the depth picture stickers get.
      copia->setPosition({letra->X, letra->Y, 0});
      Vector3 l = copia->localPosition();
      copia->setLocalPosition({l.x, l.y, -1});
      continue;
    }
    const ObjetoDragable& base = stickerBase(s);
    const std::string nombre = base.Name.value_or("");
    SpritePtr sp = imagenDeSticker(nombre);
    if (!sp || !nuevoSticker(sp, {base.X, base.Y, -1})) {
      log::warn("SceneController: the stored sticker \"", nombre,
                "\" has no picture; it stays stored but is not shown");
      sinImagen_.push_back(s);
    }
  }
}

void SceneController::borrarObjetosDrag() {
  GameObject* capa = capaStickers();
  if (capa) {
    capa->setActive(true);
    for (GameObject* o : capa->children())
      if (o->compareTag(scene_names::kStickerTag)) engine().destroy(o);
  }
  // Both lists are emptied before guardarStickers runs, including the records whose pictures are
  // missing, so none of the removed stickers is still held in them at that point.
  ObjetosD.emplace();
  sinImagen_.clear();
  guardarStickers();
}

}  // namespace lf
