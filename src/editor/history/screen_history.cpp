#include "editor/history/screen_history.h"

#include "editor/control_juego.h"
#include "editor/history/look_snapshot.h"
#include "editor/scene/scene_controller.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

bool pressHeld() {
  const EventSystem* events = EventSystem::current();
  if (!events) return false;
  if (events->dragging()) return true;
  if (events->touchCount() == 0) return false;
  const TouchPhase phase = events->touch().phase;
  return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled;
}

void enableButton(Button* button, bool enabled) {
  if (button && button->interactable != enabled) button->interactable = enabled;
}

void wireButtons(Button* undoButton, Button* redoButton, std::function<void()> undo, std::function<void()> redo) {
  if (undoButton) undoButton->onClick.addListener(std::move(undo));
  if (redoButton) redoButton->onClick.addListener(std::move(redo));
}

// Editor ---------------------------------------------------------------------

void EditorHistory::describe(TypeBuilder<EditorHistory>& t) {
  t.field("undoButton", &EditorHistory::undoButton);
  t.field("redoButton", &EditorHistory::redoButton);
  t.operation("undo", &EditorHistory::undo);
  t.operation("redo", &EditorHistory::redo);
}

void EditorHistory::awake() {
  wireButtons(
      undoButton.get(), redoButton.get(), [this] { undo(); }, [this] { redo(); });
}

void EditorHistory::start() {
  if (ControlJuego* cj = ControlJuego::instance()) otherCharacter_ = cj->otherCharacter.add([this] { forget(); });
  refreshButtons();
}

void EditorHistory::onDestroy() {
  if (ControlJuego* cj = ControlJuego::instance(); cj && otherCharacter_) cj->otherCharacter.remove(otherCharacter_);
}

void EditorHistory::update() {
  ControlJuego* cj = ControlJuego::instance();
  if (!cj || cj->modoEscena()) return;
  steps_.look(readLook(*cj), pressHeld());
  refreshButtons();
}

void EditorHistory::undo() {
  ControlJuego* cj = ControlJuego::instance();
  if (!cj || pressHeld()) return;
  if (std::optional<Personaje> look = steps_.undo(readLook(*cj))) {
    showLook(*cj, *look);
    steps_.shown(readLook(*cj));
  }
  refreshButtons();
}

void EditorHistory::redo() {
  ControlJuego* cj = ControlJuego::instance();
  if (!cj || pressHeld()) return;
  if (std::optional<Personaje> look = steps_.redo(readLook(*cj))) {
    showLook(*cj, *look);
    steps_.shown(readLook(*cj));
  }
  refreshButtons();
}

void EditorHistory::forget() {
  steps_.forget();
  refreshButtons();
}

bool EditorHistory::onShortcut(Key key) {
  if (key == Key::Undo) undo();
  else if (key == Key::Redo) redo();
  else return false;
  return true;
}

void EditorHistory::refreshButtons() {
  enableButton(undoButton.get(), steps_.history().canUndo());
  enableButton(redoButton.get(), steps_.history().canRedo());
}

// Scene ----------------------------------------------------------------------

void SceneHistory::describe(TypeBuilder<SceneHistory>& t) {
  t.field("undoButton", &SceneHistory::undoButton);
  t.field("redoButton", &SceneHistory::redoButton);
  t.operation("undo", &SceneHistory::undo);
  t.operation("redo", &SceneHistory::redo);
}

void SceneHistory::awake() {
  wireButtons(
      undoButton.get(), redoButton.get(), [this] { undo(); }, [this] { redo(); });
}

void SceneHistory::update() {
  SceneController* scene = SceneController::Instance();
  if (!scene) return;
  steps_.look(scene->vistaActual(), pressHeld());
  refreshButtons();
}

void SceneHistory::undo() {
  SceneController* scene = SceneController::Instance();
  if (!scene || pressHeld()) return;
  if (std::optional<SceneLook> look = steps_.undo(scene->vistaActual())) {
    scene->restaurar(*look);
    steps_.shown(scene->vistaActual());
  }
  refreshButtons();
}

void SceneHistory::redo() {
  SceneController* scene = SceneController::Instance();
  if (!scene || pressHeld()) return;
  if (std::optional<SceneLook> look = steps_.redo(scene->vistaActual())) {
    scene->restaurar(*look);
    steps_.shown(scene->vistaActual());
  }
  refreshButtons();
}

bool SceneHistory::onShortcut(Key key) {
  if (key == Key::Undo) undo();
  else if (key == Key::Redo) redo();
  else return false;
  return true;
}

void SceneHistory::refreshButtons() {
  enableButton(undoButton.get(), steps_.history().canUndo());
  enableButton(redoButton.get(), steps_.history().canRedo());
}

}  // namespace lf
