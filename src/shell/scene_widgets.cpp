/*
 * Implements independent scene components that look up what they need on their own object or its
 * parents when they begin, then react to touches, text changes, animation states or language
 * changes. The references are tested before use, so a missing partner leaves a component idle, in
 * several cases with a logged error. DestroyAnimation works through a listener instead of polling,
 * and must remove it when it goes away.
 */
#include "shell/scene_widgets.h"

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf {

void TapAnimation::describe(TypeBuilder<TapAnimation>& t) { t.field("esDressup", &TapAnimation::esDressup); }

void TapAnimation::start() { animator = gameObject().getComponent<Animator>(); }

void TapAnimation::update() {
  EventSystem* events = EventSystem::current();
  // The count is tested first because touch() is read only when there is at least one touch.
  if (!events || events->touchCount() < 1) return;
  const Touch& touch = events->touch();
  // Later phases of the same touch are ignored, so the marker stays where the finger landed.
  if (touch.phase != TouchPhase::Began) return;
  GameObject& marker = gameObject();
  if (esDressup) {
    Vector2 world = events->screenToWorld(touch.position);
    marker.setPosition({world.x, world.y, 1});
  } else {
    // An object with a rectangle is placed in canvas layout, so the canvas position is converted
    // to its space; others take the raw touch position.
    Vector2 at = marker.hasRect() ? canvasToObjectSpace(marker, touch.canvasPosition) : touch.position;
    marker.setPosition({at.x, at.y, 0});
  }
  // The marker is drawn over everything else it shares a parent with.
  marker.setAsLastSibling();
  if (Animator* a = animator.get()) a->play(kState);
}

void BackgroundTextHandler::start() {
  GameObject* parent = gameObject().parent();
  _parentText = parent ? parent->getComponent<Text>() : nullptr;
  _childText = gameObject().getComponent<Text>();
  if (!_parentText) log::error("BackgroundTextHandler on \"", gameObject().name(), "\": its parent has no text to follow");
  if (!_childText) log::error("BackgroundTextHandler on \"", gameObject().name(), "\": it has no text of its own");
}

void BackgroundTextHandler::update() {
  Text* parent = _parentText.get();
  Text* own = _childText.get();
  // Comparing first avoids setting an unchanged text on each frame.
  if (parent && own && own->text != parent->text) own->setText(parent->text);
}

void DestroyAnimation::describe(TypeBuilder<DestroyAnimation>& t) { t.field("estado", &DestroyAnimation::estado); }

void DestroyAnimation::awake() {
  Animator* a = gameObject().getComponentInParent<Animator>();
  if (!a) {
    log::error("DestroyAnimation on \"", gameObject().name(), "\": no animation to watch");
    return;
  }
  animator_ = a;
  // The callback captures this object, which is why onDestroy() has to unregister it.
  listener_ = a->stateEntered.add([this](const std::string& state) {
    Animator* watched = animator_.get();
    if (!watched || state != estado) return;
    // Destroys the animator's object, which may be an ancestor of this one, and waits for the
    // state's length so the animation can play out.
    engine().destroy(&watched->gameObject(), watched->stateLength(state));
  });
}

void DestroyAnimation::onDestroy() {
  // The animator may already be gone, in which case there is no list to remove the listener from.
  if (Animator* a = animator_.get(); a && listener_) a->stateEntered.remove(listener_);
  listener_ = 0;
}

void TextoIdioma::describe(TypeBuilder<TextoIdioma>& t) {
  t.field("tabla", &TextoIdioma::tabla).field("indice", &TextoIdioma::indice);
}

namespace {
// The language shown now: the main scene's controller, else the stored one.
int currentLanguage() {
  if (IdiomaController* c = IdiomaController::instance()) return c->obtenerIDIOMA().idioma;
  if (ManejadorDatos::HasInstance()) {
    int stored = ManejadorDatos::Instance().obtenerIdioma();
    // A stored number outside 0 to kLanguageCount - 1 falls back to English instead of selecting a
    // language that does not exist.
    return stored >= 0 && stored < kLanguageCount ? stored : INGLES;
  }
  return INGLES;
}
}  // namespace

void TextoIdioma::start() { apply(currentLanguage()); }

void TextoIdioma::update() {
  // Only the main scene switches language while it runs.
  IdiomaController* c = IdiomaController::Instance();
  if (c && c->obtenerIDIOMA().idioma != shown_) apply(c->obtenerIDIOMA().idioma);
}

void TextoIdioma::apply(int language) {
  // Recorded before the checks below, so a missing label or a bad index is logged once per
  // language and not on each update.
  shown_ = language;
  Text* label = gameObject().getComponent<Text>();
  if (!label) {
    log::error("TextoIdioma on \"", gameObject().name(), "\": no text to write");
    return;
  }
  IdiomaController* c = IdiomaController::instance();
  IDIOMA own;
  // The controller's loaded record is reused when it holds the wanted language; otherwise one is
  // built in own, which is declared outside the branch so that the pointer stays valid.
  const IDIOMA* record = c && c->obtenerIDIOMA().idioma == language ? &c->obtenerIDIOMA() : nullptr;
  if (!record) {
    own = IDIOMA(language);
    record = &own;
  }
  std::span<const std::string> entries = record->table(tabla);
  // With five entries, indices 0 to 4 pass; -1 and 5 log an error and leave the label's text as it
  // was.
  if (indice < 0 || std::size_t(indice) >= entries.size()) {
    log::error("TextoIdioma on \"", gameObject().name(), "\": no entry ", indice, " in table \"", tabla, "\"");
    return;
  }
  label->setText(entries[std::size_t(indice)]);
}

}  // namespace lf
