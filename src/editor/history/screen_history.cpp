/*
 * Connects the shared undo machinery to the two screens: read() takes the record a screen shows
 * now, and show() puts a recorded one back. Each call looks its screen up afresh, so while that
 * screen does not exist read() gives nothing and show() does nothing.
 */
#include "editor/history/screen_history.h"

#include "editor/control_juego.h"
#include "editor/history/look_snapshot.h"
#include "editor/scene/scene_controller.h"
#include "platform/ui/event_system.h"

namespace lf {

bool pressHeld() {
  const EventSystem* events = EventSystem::current();
  if (!events) return false;
  if (events->dragging()) return true;
  if (events->touchCount() == 0) return false;
  const TouchPhase phase = events->touch().phase;
  // A finger that has just lifted may still be counted, so its phase decides: an ended or
  // cancelled touch counts as released, and the change can become a step.
  return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled;
}

void EditorHistory::start() {
  if (ControlJuego* cj = ControlJuego::instance()) otherCharacter_ = cj->otherCharacter.add([this] { forget(); });
  refreshButtons();
}

void EditorHistory::onDestroy() {
  // The listener captures `this`, so it must not outlive this object; an id of 0 means start()
  // added none.
  if (ControlJuego* cj = ControlJuego::instance(); cj && otherCharacter_) cj->otherCharacter.remove(otherCharacter_);
}

std::optional<Personaje> EditorHistory::read() {
  // While the scene shows, the edited character is not what the player sees.
  ControlJuego* cj = ControlJuego::instance();
  if (!cj || cj->modoEscena()) return std::nullopt;
  return readLook(*cj);
}

void EditorHistory::show(const Personaje& look) {
  if (ControlJuego* cj = ControlJuego::instance()) showLook(*cj, look);
}

std::optional<SceneLook> SceneHistory::read() {
  SceneController* scene = SceneController::Instance();
  if (!scene) return std::nullopt;
  return scene->vistaActual();
}

void SceneHistory::show(const SceneLook& look) {
  if (SceneController* scene = SceneController::Instance()) scene->restaurar(look);
}

}  // namespace lf
