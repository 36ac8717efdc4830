#pragma once
// The undo and redo of one screen: the editor's character or the scene.
// Each is a behaviour on its screen's button bar, so it looks at the screen
// only while the screen is shown, and Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y reach
// the history of the screen shown. Its two buttons grey out when there is
// nothing to undo or redo.

#include <cstddef>
#include <functional>

#include "data/records/personaje.h"
#include "editor/history/scene_look.h"
#include "editor/history/step_recorder.h"
#include "platform/core/core.h"
#include "platform/ui/event_handlers.h"

namespace lf {

// At least this many steps are kept on each screen.
inline constexpr std::size_t kHistorySteps = 200;

// True while the player holds a press (a drag, a slider, a finger down).
bool pressHeld();
// Greys `button` out unless `enabled`.
void enableButton(Button* button, bool enabled);
// Makes the two buttons press `undo` and `redo`.
void wireButtons(Button* undoButton, Button* redoButton, std::function<void()> undo, std::function<void()> redo);

class EditorHistory : public Behaviour, public ShortcutHandler {
  LF_BEHAVIOUR(EditorHistory)

 public:
  static void describe(TypeBuilder<EditorHistory>& t);

  Ref<Button> undoButton;
  Ref<Button> redoButton;

  void undo();
  void redo();
  // Another character is in the editor: what was done before cannot be undone.
  void forget();
  const History<Personaje>& history() const { return steps_.history(); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  bool onShortcut(Key key) override;

 private:
  void refreshButtons();
  StepRecorder<Personaje> steps_{kHistorySteps};
  ListenerId otherCharacter_ = 0;
};

class SceneHistory : public Behaviour, public ShortcutHandler {
  LF_BEHAVIOUR(SceneHistory)

 public:
  static void describe(TypeBuilder<SceneHistory>& t);

  Ref<Button> undoButton;
  Ref<Button> redoButton;

  void undo();
  void redo();
  const History<SceneLook>& history() const { return steps_.history(); }

  void awake() override;
  void update() override;
  bool onShortcut(Key key) override;

 private:
  void refreshButtons();
  StepRecorder<SceneLook> steps_{kHistorySteps};
};

}  // namespace lf
