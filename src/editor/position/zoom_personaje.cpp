#include "editor/position/zoom_personaje.h"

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
  t.looksUp(kEditedCharacter);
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
  if (!reposoTomado_) {
    // The layout's own place: the full-body view.
    reposo_ = p->ensureRect().anchoredPosition;
    escalaReposo_ = p->localScale();
    reposoTomado_ = true;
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
  }
  p.markChanged();
  escribirEtiqueta();
}

void ZoomPersonaje::PersonajeCara() { ponerCuerpo(false); }
void ZoomPersonaje::PersonajeCuerpo() { ponerCuerpo(true); }
void ZoomPersonaje::PersonajeCaraoCuerpo() { ponerCuerpo(cara_); }

}  // namespace lf
