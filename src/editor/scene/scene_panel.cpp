/*
 * Fills one reusable card with buttons built at run time. abrir turns a group into its families,
 * builds a tab for each when there are several, and hands the first to mostrarFamilia, which
 * rebuilds the choices from what opciones finds. A pressed choice goes to SceneController, or to
 * PNGUploader for a picture from disk; the panel keeps no record of the scene itself. It remembers
 * only the open group and family, both empty once closed. The highlight is read back from the
 * scene record, so marcarElegido has to run after that record has changed.
 */
#include "editor/scene/scene_panel.h"

#include "editor/control_juego.h"
#include "editor/scene/control_fondo.h"
#include "editor/scene/scene_controller.h"
#include "media/png_uploader.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

constexpr Color kCelda{0.953f, 0.91f, 0.984f, 1};
constexpr Color kCeldaElegida{1.0f, 0.62f, 0.84f, 1};

Image* imagenDe(GameObject* o) { return o ? o->getComponent<Image>() : nullptr; }

// The background entry that makes a picture from disk the background.
constexpr std::string_view kImportar = "fondo_subir";

// The sheet of a family's catalogue items, bought or won (the merge cats, for animals).
std::string hojaCompra(const std::string& familia) { return "Sprites/" + familia + "/" + familia + "Compra"; }

}  // namespace

void ScenePanel::describe(TypeBuilder<ScenePanel>& t) {
  t.field("tarjeta", &ScenePanel::tarjeta);
  t.field("pestanas", &ScenePanel::pestanas);
  t.field("contenido", &ScenePanel::contenido);
  t.field("scroll", &ScenePanel::scroll);
  t.field("entrada", &ScenePanel::entrada);
  t.field("pestana", &ScenePanel::pestana);
  t.field("ninguno", &ScenePanel::ninguno);
  t.operation("abrir", &ScenePanel::abrir);
  t.operation("cerrar", &ScenePanel::cerrar);
  t.operation("mostrarFamilia", &ScenePanel::mostrarFamilia);
}

// An unknown group gives an empty list; abrir then logs a warning and leaves the card as it was.
std::vector<std::string> ScenePanel::familiasDe(const std::string& grupo) {
  if (grupo == "fondo") return {"fondo", "piso"};
  if (grupo == "sticker") return {"sticker", "extra", "muebles", "ventana", "estantes", "comida", "animal"};
  if (grupo == "texto") return {"texto"};
  return {};
}

// Built afresh at each call, so an item unlocked meanwhile appears the next time its family is
// shown. The names made here are passed on unchanged to SceneController when a choice is pressed.
std::vector<ScenePanel::Opcion> ScenePanel::opciones(const std::string& familia) {
  std::vector<Opcion> out;
  Resources& resources = engine().resources();
  // Backgrounds start with a photo of the player's own, then none; floors
  // with none.
  if (familia == "fondo") {
    ControlFondo* fondos = ControlFondo::instance();
    // Without a ControlFondo the entry is still offered, just with no picture.
    out.push_back({std::string(kImportar), fondos ? fondos->subirFondo : nullptr});
  }
  // The "none" in the name is what ponerFondoPiso looks for to take the background or floor away.
  if (familia == "piso" || familia == "fondo") out.push_back({familia + "_none", ninguno});
  const std::string libre = "Sprites/" + familia + "/" + familia;
  if (resources.exists(libre))
    for (const SpritePtr& sp : resources.loadSheet(libre)) out.push_back({sp->name, sp});
  // Unlocked catalogue items of the family (the merge cats, for animals).
  ControlJuego* cj = ControlJuego::instance();
  const std::string compra = hojaCompra(familia);
  if (cj && resources.exists(compra)) {
    std::vector<SpritePtr> hoja = resources.loadSheet(compra);
    for (const ItemIndividual& it : cj->itemsCompra) {
      if (!it.Categoria || *it.Categoria != familia) continue;
      // The index comes from the item's data, so one outside the sheet is skipped instead of read.
      // With six pictures, 0 to 5 pass.
      if (it.Indice < 0 || it.Indice >= int(hoja.size())) continue;
      // Item 5 of family "animal" becomes "animalCompra_5", paired with the sheet's picture at
      // index 5.
      out.push_back({familia + "Compra_" + std::to_string(it.Indice), hoja[std::size_t(it.Indice)]});
    }
  }
  return out;
}

void ScenePanel::abrir(std::string grupo) {
  if (!tarjeta) return;
  const std::vector<std::string> familias = familiasDe(grupo);
  if (familias.empty()) {
    log::warn("ScenePanel: no picker \"", grupo, "\"");
    return;
  }
  if (tarjeta->activeSelf() && grupo == grupo_) {
    cerrar();
    return;
  }
  grupo_ = grupo;
  tarjeta->setActive(true);
  if (GameObject* fila = pestanas.get()) {
    for (GameObject* c : fila->children()) engine().destroy(c);
    // One family needs no tabs.
    fila->setActive(familias.size() > 1);
    // Without a tab template no tabs are made, but the first family is still shown below.
    if (familias.size() > 1 && pestana) {
      for (const std::string& f : familias) {
        std::vector<Opcion> o = opciones(f);
        GameObject* tab = engine().instantiate(*pestana, fila);
        tab->setName("Pestana_" + f);
        tab->setActive(true);
        // The tab shows the family's first picture.
        SpritePtr icono;
        // For backgrounds this passes over the import and "none" entries at the head of the list
        // and takes the first real picture.
        for (const Opcion& op : o)
          if (op.imagen && !op.nombre.ends_with("_none") && op.nombre != kImportar) {
            icono = op.imagen;
            break;
          }
        // A family the player owns nothing of yet (the animals, won in the
        // merge game) shows the first of the pictures still to be won.
        const std::string aGanar = hojaCompra(f);
        if (!icono && engine().resources().exists(aGanar))
          if (std::vector<SpritePtr> hoja = engine().resources().loadSheet(aGanar); !hoja.empty()) icono = hoja.front();
        // The tab's own Image is left out because mostrarFamilia colours it to mark the open
        // family; only the images inside it get the picture.
        for (Image* i : tab->getComponentsInChildren<Image>(true))
          if (&i->gameObject() != tab) i->setSprite(icono);
        if (Button* b = tab->getComponent<Button>()) {
          // The copy may carry the template's press actions. They are removed so that a press does
          // nothing but open this family.
          b->onClick.bindings.clear();
          b->onClick.removeAllListeners();
          b->onClick.addListener([this, f] { mostrarFamilia(f); });
        }
      }
    }
  }
  // This comes after the tabs are built, since mostrarFamilia finds the open one by its name.
  mostrarFamilia(familias.front());
}

// The emptied family makes marcarElegido return at once, so a background change while the card is
// closed marks nothing.
void ScenePanel::cerrar() {
  if (tarjeta) tarjeta->setActive(false);
  grupo_.clear();
  familia_.clear();
}

void ScenePanel::mostrarFamilia(std::string familia) {
  GameObject* holder = contenido.get();
  if (!holder || !entrada) return;
  familia_ = familia;
  for (GameObject* c : holder->children()) engine().destroy(c);
  const bool escenario = familia == "fondo" || familia == "piso";
  for (const Opcion& o : opciones(familia)) {
    GameObject* e = engine().instantiate(*entrada, holder);
    // marcarElegido finds the chosen cell by this "panel" prefix and the item name, so the two
    // must stay alike.
    e->setName("panel" + o.nombre);
    e->setActive(true);
    if (Image* celda = imagenDe(e)) celda->setColor(kCelda);
    Button* b = e->getComponentInChildren<Button>(true);
    if (!b) continue;
    b->gameObject().setName(o.nombre);
    b->onClick.bindings.clear();
    b->onClick.removeAllListeners();
    if (Image* i = imagenDe(&b->gameObject())) i->setSprite(o.imagen);
    const std::string nombre = o.nombre;
    if (nombre == kImportar) {
      // The picture controller answers later; the background's own change
      // marks the entry then.
      b->onClick.addListener([] {
        if (PNGUploader* fotos = PNGUploader::instance()) fotos->PickImage(PNGUploader::kFondoMaximo);
        else log::warn("ScenePanel: there is no picture controller to pick a background with");
      });
    } else if (escenario) {
      // ponerFondoPiso comes first because it updates the record that marcarElegido then reads.
      b->onClick.addListener([this, familia, nombre] {
        if (SceneController* s = SceneController::Instance()) s->ponerFondoPiso(familia, nombre);
        marcarElegido();
      });
    } else {
      // A sticker is not a lasting choice: each press asks for another one, and no cell is marked.
      b->onClick.addListener([familia, nombre] {
        if (SceneController* s = SceneController::Instance()) s->soltarSticker(familia, nombre);
      });
    }
  }
  // Back to the start of the list, or the new family would open where the last one was scrolled
  // to.
  if (ScrollRect* s = scroll.get()) s->normalizedPosition = {0, 1};
  // The tab of the family shown stands out.
  if (GameObject* fila = pestanas.get())
    for (GameObject* tab : fila->children())
      if (Image* i = imagenDe(tab))
        i->setColor(tab->name() == "Pestana_" + familia ? kCeldaElegida : Color{1, 1, 1, 1});
  marcarElegido();
}

// Translates the recorded name into the name of an entry. A floor stored as "mascara" becomes
// "piso_none", so the cell "panelpiso_none" is marked. Cells that do not match get the plain
// colour back, which also removes the earlier mark.
void ScenePanel::marcarElegido() {
  GameObject* holder = contenido.get();
  SceneController* s = SceneController::Instance();
  if (!holder || !s || (familia_ != "fondo" && familia_ != "piso")) return;
  std::string puesto = (familia_ == "fondo" ? s->personajeslista.Fondo : s->personajeslista.Piso).value_or("");
  if (puesto.empty() || puesto == "mascara") puesto = familia_ + "_none";
  // An imported background is recorded under its file's name, while its entry is the import
  // button, so that button is marked instead.
  if (puesto.find(PNGUploader::kBackgroundFile) != std::string::npos) puesto = kImportar;
  for (GameObject* e : holder->children()) {
    // Cells of the family shown before can still be among the children while they wait to be
    // destroyed.
    if (e->isDestroying()) continue;
    if (Image* celda = imagenDe(e)) celda->setColor(e->name() == "panel" + puesto ? kCeldaElegida : kCelda);
  }
}

}  // namespace lf
