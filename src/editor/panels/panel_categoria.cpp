// Opening a category's item panel and filling it with its choices: the
// "none" entry, the free items of the category's picture family, the
// unlocked catalogue items and, for a few categories, the locked ones.

#include <algorithm>

#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "editor/panels/objet_pooler.h"
#include "editor/partes_ref.h"
#include "editor/position/position_controller.h"
#include "editor/position/zoom_personaje.h"
#include "editor/scene/control_fondo.h"
#include "media/png_uploader.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "shell/ui_manager_dress_up.h"
#include "tools/boton_seleccion.h"
#include "tools/item_panel_names.h"

namespace lf {

namespace {

namespace cat = categorias;

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Categories whose "none" entry is left out.
bool sinEntradaVacia(std::string_view c) {
  for (std::string_view n : {"cabeza", "ojos", "cuerpo", "sticker", "extra", "comida", "texto", "animal"})
    if (c == n) return true;
  return false;
}

constexpr Color kCelda{1, 1, 1, 1};
// Without the shared pictures the take-off entry loads its own.
constexpr const char* kNonePicture = "Sprites/ui/none";
constexpr Color kCeldaElegida{1.0f, 0.62f, 0.84f, 1};

Image* imagenDe(GameObject* o) { return o ? o->getComponent<Image>() : nullptr; }

}  // namespace

// Both sides of a pair share one sheet of free pictures: "manoI" and "manoD" give "manos", hence
// "Sprites/manos/manos". Other categories are their own family.
std::string ControlJuego::familiaLibre(const std::string& categoria) {
  if (categoria == "manoI" || categoria == "manoD") return "manos";
  if (categoria == "mangaI" || categoria == "mangaD") return "manga";
  return categoria;
}

// Maps a sided category to the name its catalogue items are filed under; a category without sides
// comes back unchanged. The tests look for a piece of the name and the first match wins, so a
// sided "manoI" gives "manos".
std::string ControlJuego::categoriaCatalogo(const std::string& categoria, bool conCuernos) {
  if (!cat::categoriasConLados.contiene(categoria)) return categoria;
  if (contiene(categoria, "mano")) return "manos";
  if (contiene(categoria, "ojo")) return "ojos";
  if (contiene(categoria, "ala")) return "alas";
  if (contiene(categoria, "pupila")) return "pupila";
  if (conCuernos && contiene(categoria, "cuernos")) return "cuernos";
  return "brillo";
}

void ControlJuego::describePanels(TypeBuilder<ControlJuego>& t) {
  t.field("PrefabPanel", &ControlJuego::PrefabPanel);
  t.field("panelColor", &ControlJuego::panelColor);
  t.field("tienda", &ControlJuego::tienda);
  t.operation("ConstruirPanelCategoria", &ControlJuego::ConstruirPanelCategoria);
  t.operation("cargarElementosTema", &ControlJuego::cargarElementosTema);
  t.operation("CambiarItem", &ControlJuego::CambiarItem);
  t.operation("seDebeOcultarPanelColor", &ControlJuego::seDebeOcultarPanelColor);
  t.operation("moverItem", &ControlJuego::moverItem);
  t.operation("mostrarTienda", &ControlJuego::mostrarTienda);
  t.operation("comprar", &ControlJuego::comprar);
  t.looksUp(item_panel::kOpen).looksUp(item_panel::kAny);
}

// Shows the colour panel as well as hiding it: it is on exactly when the category is in
// `itemsColor`.
void ControlJuego::seDebeOcultarPanelColor(std::string nombreCategoria) {
  if (!panelColor) return;
  panelColor->setActive(itemsColor.contiene(nombreCategoria));
}

void ControlJuego::mostrarTienda() {
  if (tienda) {
    tienda->setActive(true);
    return;
  }
  // Without its own reference the store opens the way the store button does.
  if (auto* screens = engine().findBehaviour<UIManagerDressUp>()) {
    screens->AbrirPanelTienda();
    return;
  }
  log::error("ControlJuego: there is no store to open (no \"tienda\" and no dress-up screen manager)");
}

// Swaps the icon for the category's selected or plain picture. Without a picture for that state
// the icon stays as it was.
void ControlJuego::pintarBotonCategoria(GameObject* boton, const std::string& categoria, bool seleccionado) {
  botonSeleccion* botones = botonSeleccion::Instance();
  if (!boton || !botones) return;
  // The button's icon is the first picture among its children.
  Image* icono = nullptr;
  for (GameObject* c : boton->children())
    if ((icono = c->getComponentInChildren<Image>(true))) break;
  if (!icono) return;
  if (SpritePtr picture = botones->devolverBotonSeleccionado(categoria, seleccionado)) icono->setSprite(picture);
}

// Makes `categoria` the current one and shows its panel. The highlight, the colour panel and the
// zoom are updated before the early returns, so they follow the category even when no list is
// built.
void ControlJuego::ConstruirPanelCategoria(std::string categoria) {
  // Has to run before `ActivePanel` is overwritten: the old button's plain picture is looked up by
  // the old category.
  if (btnCategoriaActual && !ActivePanel.empty()) pintarBotonCategoria(btnCategoriaActual.get(), ActivePanel, false);
  ActivePanel = categoria;
  EventSystem* events = EventSystem::current();
  btnCategoriaActual = events ? events->selected() : nullptr;
  // Only a category button ("Btn" + category) takes the highlight: a panel
  // opened by another press (the magic word's confirm button, after a pack
  // is unlocked) leaves that button's picture alone.
  if (btnCategoriaActual && (btnCategoriaActual->name() == "ReiniciarJuegoBtn" ||
                             !btnCategoriaActual->name().starts_with("Btn")))
    btnCategoriaActual = nullptr;
  if (btnCategoriaActual) pintarBotonCategoria(btnCategoriaActual.get(), categoria, true);

  seDebeOcultarPanelColor(categoria);
  // The fixed text serves as a list, and a category found inside it leaves the zoom alone. "piso"
  // is found, so nothing moves; "cabeza" is not, so the view goes to the face or the body.
  if (!contiene("sticker_animal_muebles_piso_fondo_extra", categoria))
    if (ZoomPersonaje* zoom = ZoomPersonaje::instance())
      cat::itemsCara.contiene(categoria) ? zoom->PersonajeCara() : zoom->PersonajeCuerpo();

  if (GameObject* abierto = lookUp(item_panel::kOpen)) {
    // The open panel's name carries its category, given further down: "ScrollRectOpcionesojos"
    // contains "ojos", so asking for "ojos" again keeps the panel without refilling it.
    if (contiene(abierto->name(), categoria)) return;
    abierto->setActive(false);
  }
  // These two get no item list; the panel of the previous category is already hidden by now.
  if (categoria == "letras" || categoria == "personaje") return;
  // Unset in the scene: the panel template's copy, tagged like every item panel.
  if (!PrefabPanel) PrefabPanel = lookUp(item_panel::kAny);
  if (!PrefabPanel) {
    log::error("ControlJuego: the scene has no item panel (an object tagged \"pnlElemento\")");
    return;
  }
  PrefabPanel->setActive(true);
  PrefabPanel->setName("ScrollRectOpciones" + categoria);
  ObjetPooler* pool = ObjetPooler::current();
  if (!pool) {
    log::error("ConstruirPanelCategoria: there is no ObjetPooler in the scene");
    return;
  }
  // Must come before the filling: it hides every entry and so frees it. Otherwise the previous
  // category's entries would stay visible and in use.
  pool->setParentName(categoria);
  cargarElementosTema(categoria);
  // The position tool follows the open part.
  if (PositionController* pos = PositionController::instance()) pos->cerrarPanelSiEstaAbierto();
}

// Fills the panel from pool entries. The pool hands out its first free entry each time, so the
// order of the steps here decides which entry each choice gets.
void ControlJuego::cargarElementosTema(std::string categoria) {
  ObjetPooler* pool = ObjetPooler::current();
  if (!pool) return;
  Resources& resources = engine().resources();
  const std::string familia = familiaLibre(categoria);
  const std::string hojaLibre = "Sprites/" + familia + "/" + familia;
  // A category without free items has no free sheet.
  std::vector<SpritePtr> T;
  if (resources.exists(hojaLibre)) T = resources.loadSheet(hojaLibre);

  GameObject* vacia = pool->getPooledObject(categoria);
  if (vacia) {
    PartesRef* refs = PartesRef::current();
    if (categoria == cat::kFondo) {
      // The first background entry makes a photo from the player's pictures
      // the background.
      vacia->setName("fondo_none");
      if (Button* b = vacia->getComponentInChildren<Button>(true)) {
        b->gameObject().setName("fondo_none");
        // Pooled entries keep the handlers of their last use. Without clearing both kinds, a press
        // would also run the action of an earlier category.
        b->onClick.bindings.clear();
        b->onClick.removeAllListeners();
        ControlFondo* fondos = ControlFondo::instance();
        if (Image* i = imagenDe(&b->gameObject()); i && fondos && fondos->subirFondo) i->setSprite(fondos->subirFondo);
        // The picture controller is looked up at the press, not captured, so the button works with
        // whichever instance exists then.
        b->onClick.addListener([] {
          if (PNGUploader* fotos = PNGUploader::instance()) fotos->PickImage(PNGUploader::kFondoMaximo);
          else log::warn("There is no picture controller to pick a background with");
        });
      }
    } else if (sinEntradaVacia(categoria)) {
      // Hiding the entry frees it again, and the next request gets this same entry, so no gap is
      // left at the front.
      vacia->setActive(false);
    } else {
      vacia->setName(categoria + "_none");
      if (Button* b = vacia->getComponentInChildren<Button>(true)) {
        b->gameObject().setName(categoria + "_none");
        b->onClick.bindings.clear();
        b->onClick.removeAllListeners();
        // Hands are never taken off: their first entry is the plain hands.
        SpritePtr pic = (categoria == "manoI" || categoria == "manoD") ? (refs ? refs->ManosSimples : nullptr)
                        : refs && refs->nonePicture                    ? refs->nonePicture
                                                                       : engine().resources().load(kNonePicture);
        if (Image* i = imagenDe(&b->gameObject())) i->setSprite(pic);
        // The category is captured by value because the listener outlives this call.
        b->onClick.addListener([this, categoria] { CambiarItem(categoria); });
      }
    }
  }

  // The position in the sheet becomes the number at the end of the entry's name.
  for (int j = 0; j < int(T.size()); ++j) ponerElementoTema(categoria, j, false, T[std::size_t(j)]);

  const std::string R = categoriaCatalogo(categoria, false);
  // These pointers lead into `itemsCompra` and `itemNoComprados`, so neither list may change until
  // the loop over `L` is done.
  std::vector<const ItemIndividual*> L;
  for (const ItemIndividual& it : itemsCompra)
    if (it.Categoria && *it.Categoria == R) L.push_back(&it);
  std::vector<SpritePtr> C;
  // Here the locked items are listed after the unlocked ones, and the thumbnails come from the
  // catalogue name's sheet. Otherwise the category's own sheet is used, and it is loaded only when
  // there is an item to show. With "manoI" filed under "manos", that is
  // "Sprites/manos/manosCompra" against "Sprites/manoI/manoICompra".
  if (itemsPorComprar.contiene(R)) {
    for (const ItemIndividual& it : itemNoComprados)
      if (it.Categoria && *it.Categoria == R) L.push_back(&it);
    C = resources.loadSheet("Sprites/" + R + "/" + R + "Compra");
    log::info(R, " ", L.size());
  } else if (!L.empty()) {
    C = resources.loadSheet("Sprites/" + categoria + "/" + categoria + "Compra");
  }
  for (const ItemIndividual* it : L) {
    const int indice = it->Indice;
    SpritePtr sp;
    // `Indice` is a position in the sheet: with 10 pictures, 0 to 9 are valid. An item with index
    // 10 is logged and still gets its entry, with a placeholder picture.
    if (indice >= 0 && indice < int(C.size())) {
      sp = C[std::size_t(indice)];
    } else {
      log::error("cargarElementosTema: item ", indice, " of \"", categoria, "\" lies beyond its thumbnail sheet (",
                 C.size(), " pictures)");
      sp = Resources::placeholder(categoria + "Compra_" + std::to_string(indice));
    }
    ponerElementoTema(categoria, indice, true, sp);
  }
  // Comes last because it compares the names the entries have just been given.
  marcarElegido(categoria);
}

// Sets up one entry: its names, its picture and what a press does. Free item 3 of "ojos" gives the
// cell "panelojos_3" and the button "ojos_3"; `marcarElegido` later matches the button's name
// against the name of the worn picture.
void ControlJuego::ponerElementoTema(const std::string& categoria, int i, bool compra, SpritePtr sp) {
  ObjetPooler* pool = ObjetPooler::current();
  GameObject* E = pool ? pool->getPooledObject(categoria) : nullptr;
  if (!E) {
    log::error("ponerElementoTema: the pool has no free entry for \"", categoria, "\"");
    return;
  }
  const std::string suffix = compra ? std::string(cat::kCompra) : std::string();
  E->setName("panel" + categoria + suffix + "_" + std::to_string(i));
  // The pool restores the picture but not the colour, so a reused cell could still carry the mark
  // of a chosen item.
  if (Image* celda = imagenDe(E)) celda->setColor(kCelda);
  Button* B = E->getComponentInChildren<Button>(true);
  if (!B) {
    log::error("ponerElementoTema: the entry template has no button");
    return;
  }
  B->gameObject().setName(categoria + suffix + "_" + std::to_string(i));
  B->onClick.bindings.clear();
  B->onClick.removeAllListeners();
  Image* imagenB = imagenDe(&B->gameObject());

  if (compra && itemsPorComprar.contiene(categoria)) {
    const std::string Rp = categoriaCatalogo(categoria, true);
    // Rebuilds the item's catalogue name, since the category on the button may be one side of a
    // pair: for "manoI" filed under "manos", index 4 gives "manosCompra_4". The same text finds
    // the item in `itemNoComprados` and is sent out when the locked entry is pressed.
    const std::string nombre = Rp + "Compra_" + std::to_string(i);
    const bool bloqueado = std::any_of(itemNoComprados.begin(), itemNoComprados.end(),
                                       [&](const ItemIndividual& it) { return it.Nombre && *it.Nombre == nombre; });
    if (bloqueado) {
      // A locked item is drawn the other way round: its picture goes on the cell and the lock
      // overlay on the button. The cell thereby loses `basicImg`, which keeps `marcarElegido` from
      // tinting it.
      if (Image* propia = imagenDe(E)) {
        propia->setSprite(sp);
        propia->preserveAspect = true;
      }
      PartesRef* refs = PartesRef::current();
      SpritePtr candado = refs && refs->adImage ? refs->adImage : engine().resources().load("Sprites/ui/adImage");
      if (imagenB) imagenB->setSprite(candado);
      // The item's name is announced before the store opens, so listeners know what was wanted by
      // then.
      B->onClick.addListener([this, nombre] {
        lockedItemPressed.emit(nombre);
        mostrarTienda();
      });
      return;
    }
  }
  if (imagenB) imagenB->setSprite(sp);
  // Neither listener passes the index on; it stands only in the button's name. Draggable
  // categories get the bare category, the others the category with its catalogue suffix.
  if (cat::itemsDrag.contiene(categoria)) {
    B->onClick.addListener([this, categoria] { CrearDragables(categoria); });
  } else {
    const std::string tema = categoria + suffix;
    B->onClick.addListener([this, tema] { CambiarItem(tema); });
  }
}

// Tints the cell of the worn item. It reads the name of the layer's current picture and looks for
// the button with that name, so it relies on pictures and buttons being named alike.
void ControlJuego::marcarElegido(const std::string& categoria) {
  ObjetPooler* pool = ObjetPooler::current();
  moverCapa* mc = moverCapa::Instance();
  if (!pool || !mc) return;
  const bool dosImagenes = categoria == cat::kSueter || categoria == cat::kCuerpo;
  // The sweater is looked up under its `kSueter0` layer, not under the category's name.
  GameObject* capa = mc->obtenerItem(categoria == cat::kSueter ? std::string(cat::kSueter0) : categoria);
  Image* imagen = imagenDe(capa);
  if (!imagen) return;
  std::string puesto = imagen->sprite ? imagen->sprite->name : std::string(cat::kMascara);
  // For these two categories the sheet suffix is cut off, as the button names do not carry it.
  if (dosImagenes) puesto = sinSufijoDeHoja(puesto);
  // The empty picture means nothing is worn, which corresponds to the "_none" entry made by
  // `cargarElementosTema`.
  if (puesto == cat::kMascara || puesto == cat::kSueter0) puesto = categoria + "_none";
  for (const Ref<GameObject>& e : pool->pooledObjects) {
    if (!e || !e->activeSelf()) continue;
    Button* b = e->getComponentInChildren<Button>(true);
    Image* celda = imagenDe(e.get());
    // Cells with another picture than the default one belong to locked items and are left as they
    // are.
    if (!b || !celda || celda->sprite != pool->basicImg) continue;
    // Cells that do not match are set back to the plain colour, so a mark from before does not
    // linger.
    celda->setColor(b->gameObject().name() == puesto ? kCeldaElegida : kCelda);
  }
}

}  // namespace lf
