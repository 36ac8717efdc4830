/*
 * Puts background and floor pictures on the stage and keeps both covering it. The public setters
 * end in mostrar, which finds the picture object when its reference is unset and falls back on the
 * empty picture for a null sprite; ponerPisoFondo first turns stored names into resource paths.
 * Sizing is kept apart from this: lateUpdate fits both objects again, so a setter only has to
 * change the sprite.
 */
#include "editor/scene/control_fondo.h"

#include "editor/categorias.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "media/screen.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void ControlFondo::describe(TypeBuilder<ControlFondo>& t) {
  t.field("fondo", &ControlFondo::fondo);
  t.field("piso", &ControlFondo::piso);
  t.field("mascara", &ControlFondo::mascara);
  t.field("subirFondo", &ControlFondo::subirFondo);
  t.operation("QuitarFondo", &ControlFondo::QuitarFondo);
  t.operation("ponerPiso", &ControlFondo::ponerPiso);
  t.operation("ponerPisoFondo", &ControlFondo::ponerPisoFondo);
  t.looksUp(kFondo);
  t.looksUp(kPiso);
}

ControlFondo* ControlFondo::instance() {
  if (ControlFondo* c = instance_.get()) return c;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<ControlFondo>() : nullptr;
}

void ControlFondo::awake() { instance_ = this; }

void ControlFondo::cubrir(GameObject* o) {
  if (!o || !o->activeInHierarchy() || !o->parent() || !o->parent()->hasRect()) return;
  const Image* image = o->getComponent<Image>();
  const Sprite* sp = image && image->sprite ? image->sprite.get() : nullptr;
  // Backgrounds and floors share one canvas shape; the empty picture keeps the last one.
  if (!sp || sp->name == "mascara" || sp->box.x <= 0 || sp->box.y <= 0) return;
  const Rect area = localRect(*o->parent());
  if (area.width <= 0 || area.height <= 0) return;
  // The larger ratio wins, so both sides are covered and the other side overflows. A 1000 by 2000
  // picture in a 1200 by 1800 area gets max(1.2, 0.9) = 1.2 and becomes 1200 by 2400.
  const float escala = std::max(area.width / sp->box.x, area.height / sp->box.y);
  const Vector2 tam{sp->box.x * escala, sp->box.y * escala};
  RectTransform& r = o->ensureRect();
  // This runs from lateUpdate, so an object whose anchors and size already fit is left alone and
  // not marked as changed again.
  if (r.anchorMin == Vector2{0.5f, 0.5f} && r.anchorMax == Vector2{0.5f, 0.5f} && r.sizeDelta == tam) return;
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.pivot = {0.5f, 0.5f};
  r.sizeDelta = tam;
  setAnchoredPosition(*o, {0, 0});
  o->markChanged();
}

void ControlFondo::lateUpdate() {
  if (!fondo) fondo = lookUp(kFondo);
  if (!piso) piso = lookUp(kPiso);
  cubrir(fondo.get());
  cubrir(piso.get());
}

void ControlFondo::onDestroy() {
  // Another controller's awake may have taken the registration since; only the registered one
  // clears it.
  if (instance_.get() == this) instance_ = nullptr;
}

SpritePtr ControlFondo::vacia() {
  if (!mascara) mascara = engine().resources().load(categorias::kRutaMascara);
  return mascara;
}

void ControlFondo::mostrar(Ref<GameObject>& holder, const ObjectName& name, SpritePtr sp) {
  if (!holder) holder = lookUp(name);
  Image* image = holder ? holder->getComponent<Image>() : nullptr;
  if (!image) {
    log::error("ControlFondo: the scene has no picture \"", name.path, "\"");
    return;
  }
  image->setSprite(sp ? std::move(sp) : vacia());
}

std::string ControlFondo::rutaFondo(const std::string& nombreFondo) {
  // An empty path makes ponerPisoFondo show the empty picture without looking for a resource.
  if (nombreFondo.empty() || nombreFondo == "mascara" || nombreFondo == "none") return "";
  if (nombreFondo == "fondo_0") return "Sprites/fondo/fondo_0";
  return "Sprites/fondo/" + nombreFondo;
}

std::string ControlFondo::rutaPiso(const std::string& nombrePiso) {
  if (nombrePiso.empty() || nombrePiso == "mascara" || nombrePiso == "none") return "";
  return "Sprites/piso/" + nombrePiso;
}

SpritePtr ControlFondo::cargarFondoImportado() { return media::readImportedBackground(); }

void ControlFondo::QuitarFondo() {
  mostrar(fondo, kFondo, vacia());
  mostrar(piso, kPiso, vacia());
}

void ControlFondo::ponerFondo(SpritePtr sp) { mostrar(fondo, kFondo, std::move(sp)); }

void ControlFondo::ponerPiso(std::string nombrePiso) { ponerPisoFondo(std::string(), std::move(nombrePiso)); }

void ControlFondo::ponerPisoFondo(std::string nombreFondo, std::string nombrePiso) {
  Resources& resources = engine().resources();
  auto cargar = [&](const std::string& ruta, const std::string& nombre) -> SpritePtr {
    if (ruta.empty()) return vacia();
    // A name without a resource clears the picture instead of leaving the previous one on show.
    if (!resources.exists(ruta)) {
      log::warn("ControlFondo: no picture \"", ruta, "\" for \"", nombre, "\"; nothing is shown there");
      return vacia();
    }
    return resources.load(ruta);
  };
  // An empty name, as ponerPiso passes, or an imported background's name leaves the background
  // untouched: "LoadedFondo.JPG" with "piso_3" only changes the floor, to Sprites/piso/piso_3.
  if (!nombreFondo.empty() && !contiene(nombreFondo, "LoadedFondo"))
    mostrar(fondo, kFondo, cargar(rutaFondo(nombreFondo), nombreFondo));
  mostrar(piso, kPiso, cargar(rutaPiso(nombrePiso), nombrePiso));
}

}  // namespace lf
