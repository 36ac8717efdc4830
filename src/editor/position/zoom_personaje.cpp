#include "editor/position/zoom_personaje.h"

#include <algorithm>
#include <cmath>

#include "editor/library/comun.h"
#include "i18n/idioma_controller.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf {

void ZoomPersonaje::describe(TypeBuilder<ZoomPersonaje>& t) {
  t.field("Personaje", &ZoomPersonaje::Personaje);
  t.field("imagenes", &ZoomPersonaje::imagenes);
  t.field("imagen", &ZoomPersonaje::imagen);
  t.field("textoImg", &ZoomPersonaje::textoImg);
  t.looksUp(kEditedCharacter).looksUp(kTopBar).looksUp(kPartPanel);
  t.operation("PersonajeCara", &ZoomPersonaje::PersonajeCara);
  t.operation("PersonajeCuerpo", &ZoomPersonaje::PersonajeCuerpo);
  t.operation("PersonajeCaraoCuerpo", &ZoomPersonaje::PersonajeCaraoCuerpo);
}

ZoomPersonaje* ZoomPersonaje::instance() {
  if (ZoomPersonaje* z = Instance()) return z;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<ZoomPersonaje>() : nullptr;
}

float ZoomPersonaje::escalaCuerpoPara(float ratio) { return ratio < 1.7f ? 0.7f : 0.75f; }

void ZoomPersonaje::awake() { claimInstance(); }

void ZoomPersonaje::start() {
  EventSystem* events = EventSystem::current();
  WindowSize window = events ? events->canvas().window() : WindowSize{};
  const float r = float(window.height) / float(window.width > 0 ? window.width : 1);
  ScalaCuerpo = escalaCuerpoPara(r);
  if (!Personaje) Personaje = lookUp(kEditedCharacter);
  // The label follows a change of language.
  if (IdiomaController* idioma = IdiomaController::instance())
    escucha_ = idioma->languageApplied.add([this] { escribirEtiqueta(); });
  escribirEtiqueta();
}

void ZoomPersonaje::onDestroy() {
  if (IdiomaController* idioma = IdiomaController::Instance(); idioma && escucha_)
    idioma->languageApplied.remove(escucha_);
}

bool ZoomPersonaje::tomarReposo() {
  GameObject* p = Personaje.get();
  if (!p) return false;
  if (!cara_) {
    // The full-body view is the layout's own place, read again each time it
    // is left: the tablet's size for the character is set after the first look.
    reposo_ = p->ensureRect().anchoredPosition;
    escalaReposo_ = p->localScale();
  }
  return true;
}

void ZoomPersonaje::escribirEtiqueta() {
  const auto& t = biblioteca::textos().FULLBODY_FACE;
  if (Text* label = textoImg.get()) label->setText(cara_ ? t[0] : t[1]);
  const std::size_t i = cara_ ? 1 : 0;
  if (Image* image = imagen.get(); image && i < imagenes.size() && imagenes[i]) image->setSprite(imagenes[i]);
}

void ZoomPersonaje::ponerCuerpo(bool cuerpo) {
  if (!tomarReposo()) return;
  cara_ = !cuerpo;
  esCuerpo = !cuerpo;
  GameObject& p = *Personaje;
  if (cuerpo) {
    p.setLocalScale(escalaReposo_);
    setAnchoredPosition(p, reposo_);
  } else {
    // Enlarged about the face, which stays where the full body shows it.
    const float f = kEscalaCara / ScalaCuerpo;
    p.setLocalScale({escalaReposo_.x * f, escalaReposo_.y * f, escalaReposo_.z});
    setAnchoredPosition(p, {reposo_.x, reposo_.y - (f - 1) * escalaReposo_.y * kAlturaCara});
    encajarCara(p);
  }
  p.markChanged();
  escribirEtiqueta();
}

namespace {

// The canvas height of a point `altura` above the character's root.
float alturaEnCanvas(const GameObject& p, float altura) {
  Vector3 w = p.localToWorld().transformPoint({0, altura, 0});
  return objectSpaceToCanvas(p, {w.x, w.y}).y;
}

}  // namespace

void ZoomPersonaje::encajarCara(GameObject& p) {
  GameObject* barra = lookUp(kTopBar);
  GameObject* panel = lookUp(kPartPanel);
  if (!barra || !panel) return;
  const float techo = canvasRectOf(*barra).y - kMargenCara;
  const Rect partes = canvasRectOf(*panel);
  const float suelo = partes.y + partes.height + kMargenCara;
  const float hueco = techo - suelo;
  if (hueco <= 0) return;
  float arriba = alturaEnCanvas(p, kCoronilla);
  float abajo = alturaEnCanvas(p, kBarbilla);
  if (arriba - abajo > hueco) {
    // Too tall for the space: smaller, but never smaller than the body view.
    const float k = std::max(hueco / (arriba - abajo), escalaReposo_.y / p.localScale().y);
    const Vector3 e = p.localScale();
    p.setLocalScale({e.x * k, e.y * k, e.z});
    setAnchoredPosition(p, p.ensureRect().anchoredPosition);
    arriba = alturaEnCanvas(p, kCoronilla);
    abajo = alturaEnCanvas(p, kBarbilla);
  }
  // Moved as little as it takes: down from under the top bar, else up off the panel.
  float mover = 0;
  if (arriba > techo) mover = techo - arriba;
  else if (abajo < suelo) mover = suelo - abajo;
  if (arriba - abajo > hueco) mover = (techo + suelo) / 2 - (arriba + abajo) / 2;
  if (mover == 0) return;
  // Canvas units to the parent's: the same unless the parent is scaled.
  const float antes = alturaEnCanvas(p, 0);
  Vector2 lugar = p.ensureRect().anchoredPosition;
  setAnchoredPosition(p, {lugar.x, lugar.y + mover});
  const float movido = alturaEnCanvas(p, 0) - antes;
  if (movido != 0 && std::abs(movido - mover) > 0.01f)
    setAnchoredPosition(p, {lugar.x, lugar.y + mover * mover / movido});
}

void ZoomPersonaje::PersonajeCara() { ponerCuerpo(false); }
void ZoomPersonaje::PersonajeCuerpo() { ponerCuerpo(true); }
void ZoomPersonaje::PersonajeCaraoCuerpo() { ponerCuerpo(cara_); }

}  // namespace lf
