/*
 * Handles presses on the part category buttons and turns the part whose panel is open.
 * MostrarPanel undoes the previous choice, applies the new one and then remembers it in
 * panelAnterior and nombreBotonAnterior, which the next call or soltarBotonAnterior uses for the
 * undoing. The turn does not use that state: it looks up the open panel and derives the part's
 * name from the panel's name.
 */
#include "tools/boton_panel_partes.h"

#include <cmath>
#include <numbers>

#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/item_panel_names.h"

namespace lf {

namespace {

// A half turn about the vertical axis. rotarObjetoActivo tests y for exactly -1, so the mirrored
// state must be written with this very value.
constexpr Quaternion kGirado{0, -1, 0, 0};
constexpr Quaternion kSinGiro{0, 0, 0, 1};

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

GameObject* seleccionado() {
  EventSystem* events = EventSystem::current();
  return events ? events->selected() : nullptr;
}

// Degrees about the screen axis, in 0..360.
float anguloZ(Quaternion q) {
  float rad = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
  float deg = rad * 180.0f / std::numbers::pi_v<float>;
  // atan2 gives -180..180, so a turn of 240 degrees arrives as -120 and is brought back to 240.
  return deg < 0 ? deg + 360.0f : deg;
}

// A quaternion holds half the angle: 120 degrees gives z = sin 60 = 0.866 and w = cos 60 = 0.5.
Quaternion giroZ(float degrees) {
  float half = degrees * std::numbers::pi_v<float> / 360.0f;
  return {0, 0, std::sin(half), std::cos(half)};
}

// Quaternion product a * b. With the turn as `b`, the object turns about its own axis; two turns
// about z simply add up.
Quaternion por(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

}  // namespace

void BotonPanelPartes::describe(TypeBuilder<BotonPanelPartes>& t) {
  t.field("btngirar", &BotonPanelPartes::btngirar);
  t.field("btnColor", &BotonPanelPartes::btnColor);
  t.field("btninfoColor", &BotonPanelPartes::btninfoColor);
  t.field("audioClick", &BotonPanelPartes::audioClick);
  t.operation("MostrarPanel", &BotonPanelPartes::MostrarPanel).argumentIn(0, item_panel::kCategorySet);
  t.operation("rotarObjetoActivo", &BotonPanelPartes::rotarObjetoActivo);
  t.operation("moverObjeto", &BotonPanelPartes::moverObjeto);
  t.looksUp(item_panel::kOfCategory).looksUp(item_panel::kOpenEntries);
}

void BotonPanelPartes::click() {
  if (audioClick) audioClick->play();
}

void BotonPanelPartes::MostrarPanel(std::string nombrePanel) {
  GameObject* pulsado = seleccionado();
  if (pulsado && pulsado->name() == "Btn" + nombrePanel) {
    click();
    if (btngirar && !btngirar->activeSelf()) btngirar->setActive(true);
  }
  // The old panel and picture are put back before the new ones are set. In the other order,
  // pressing the same category twice would hide its panel and remove its highlight.
  if (panelAnterior) panelAnterior->setActive(false);
  if (nombreBotonAnterior && *nombreBotonAnterior != "btnConfirmar") cambiarImagen(false, *nombreBotonAnterior);
  std::string nombre;
  if (pulsado) {
    nombre = pulsado->name();
    if (!contiene(nombre, "Comprar") && !contiene(nombre, "Confirmar")) cambiarImagen(true, nombre);
  }
  GameObject* panel = lookUpBuilt(item_panel::kOfCategory, nombrePanel);
  if (panel) {
    panel->setActive(true);
  } else {
    log::warn("BotonPanelPartes: there is no panel \"ScrollRectOpciones", nombrePanel, "\" under PanelOpciones");
  }
  // A fragment of a listed name also counts, as the whole list is searched as one text.
  const bool conColor = contiene(itemsColor, nombrePanel);
  if (btnColor) btnColor->setActive(conColor);
  if (!conColor && btninfoColor) btninfoColor->setActive(false);
  if (pulsado) {
    panelAnterior = panel;
    // A "Comprar" button was not highlighted above, so no name is kept for restoring its picture.
    if (contiene(nombre, "Comprar"))
      nombreBotonAnterior.reset();
    else
      nombreBotonAnterior = nombre;
  } else {
    panelAnterior = nullptr;
    nombreBotonAnterior.reset();
  }
}

void BotonPanelPartes::soltarBotonAnterior() {
  if (panelAnterior) panelAnterior->setActive(false);
  if (nombreBotonAnterior && *nombreBotonAnterior != "btnConfirmar") cambiarImagen(false, *nombreBotonAnterior);
  panelAnterior = nullptr;
  nombreBotonAnterior.reset();
}

void BotonPanelPartes::cambiarImagen(bool activo, const std::string& name) {
  Resources& r = engine().resources();
  std::vector<SpritePtr> botones = r.loadSheet("Sprites/botones/botones");
  std::vector<SpritePtr> fondos = r.loadSheet("Sprites/fondo/fondo");
  GameObject* o = engine().find(name);
  Image* image = o ? o->getComponent<Image>() : nullptr;
  if (!image) return;
  const std::vector<SpritePtr>& hoja = activo ? fondos : botones;
  // Fixed positions in the two sheets; if the sheet is shorter, the button keeps its current
  // picture.
  const std::size_t i = activo ? 3 : 53;
  if (i < hoja.size()) image->setSprite(hoja[i]);
}

void BotonPanelPartes::rotarObjetoActivo() {
  click();
  GameObject* panel = lookUp(item_panel::kOpenEntries);
  if (!panel) {
    // Pressed before any category panel was opened: there is no part to turn.
    log::info("rotarObjetoActivo: no part panel is open");
    return;
  }
  const std::string& panelName = panel->name();
  // The part's name starts at the sixth character, so a shorter panel name would leave nothing to
  // search for. A name of 13 characters ending in "sostener" yields exactly that part.
  if (panelName.size() <= 5) {
    log::warn("rotarObjetoActivo: the panel \"", panelName, "\" names no part");
    return;
  }
  const std::string parte = panelName.substr(5);
  GameObject* objeto = engine().find(parte);
  if (!objeto) {
    log::warn("rotarObjetoActivo: no shown part \"", parte, "\"");
    return;
  }
  if (parte == "sostener") {
    Vector3 p = objeto->localPosition();
    objeto->setLocalPosition({-p.x, p.y, 0});
    const float angulo = anguloZ(objeto->localRotation());
    log::info(angulo);
    // The limit of 121 leaves room for rounding around 120. Starting at 0, successive presses give
    // 120, 240, then 120 again.
    objeto->setLocalRotation(por(objeto->localRotation(), giroZ(angulo <= 121.0f ? 120.0f : -120.0f)));
    return;
  }
  objeto->setLocalRotation(objeto->localRotation().y == -1 ? kSinGiro : kGirado);
}

}  // namespace lf
