#pragma once
// The undo and redo of one screen: the editor's character or the scene.
// Each is a behaviour on its screen's button bar, so it looks at the screen
// only while the screen is shown, and Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y reach
// the history of the screen shown. Its two buttons grey out when there is
// nothing to undo or redo.

#include <cstddef>
#include <optional>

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

// What the two screens share: the steps, the buttons and the keys. A screen
// says how its record is read (nothing while it cannot be) and shown.
template <typename Record>
class ScreenHistory : public Behaviour, public KeyShortcutHandler {
 public:
  Ref<Button> undoButton;
  Ref<Button> redoButton;

  void undo() { move(&StepRecorder<Record>::undo); }
  void redo() { move(&StepRecorder<Record>::redo); }
  const History<Record>& history() const { return steps_.history(); }

  // The fields and operations every screen's table holds.
  template <typename T>
  static void describeHistory(TypeBuilder<T>& t) {
    t.field("undoButton", &ScreenHistory::undoButton);
    t.field("redoButton", &ScreenHistory::redoButton);
    t.operation("undo", &ScreenHistory::undo);
    t.operation("redo", &ScreenHistory::redo);
  }

  void awake() override {
    if (Button* b = undoButton.get()) b->onClick.addListener([this] { undo(); });
    if (Button* b = redoButton.get()) b->onClick.addListener([this] { redo(); });
  }
  void update() override {
    if (std::optional<Record> now = read()) steps_.look(std::move(*now), pressHeld());
    refreshButtons();
  }
  // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
  bool onKeyShortcut(const KeyChord& key) override {
    if (key.isCtrl('z')) undo();
    else if (key.isCtrl('z', KeyModifier::Shift) || key.isCtrl('y')) redo();
    else return false;
    return true;
  }

 protected:
  virtual std::optional<Record> read() = 0;
  virtual void show(const Record& record) = 0;

  void forgetSteps() {
    steps_.forget();
    refreshButtons();
  }
  void refreshButtons() {
    enable(undoButton.get(), steps_.history().canUndo());
    enable(redoButton.get(), steps_.history().canRedo());
  }

 private:
  using Move = std::optional<Record> (StepRecorder<Record>::*)(Record);
  // An undo or redo: never in the middle of a press, which is not a step yet.
  void move(Move which) {
    std::optional<Record> now = pressHeld() ? std::nullopt : read();
    if (!now) return;
    if (std::optional<Record> target = (steps_.*which)(std::move(*now))) {
      show(*target);
      if (std::optional<Record> shown = read()) steps_.shown(std::move(*shown));
    }
    refreshButtons();
  }
  static void enable(Button* button, bool enabled) {
    if (button && button->interactable != enabled) button->interactable = enabled;
  }
  StepRecorder<Record> steps_{kHistorySteps};
};

class EditorHistory : public ScreenHistory<Personaje> {
  LF_BEHAVIOUR(EditorHistory)

 public:
  static void describe(TypeBuilder<EditorHistory>& t) { describeHistory(t); }

  // Another character is in the editor: what was done before cannot be undone.
  void forget() { forgetSteps(); }

  void start() override;
  void onDestroy() override;

 protected:
  std::optional<Personaje> read() override;
  void show(const Personaje& look) override;

 private:
  ListenerId otherCharacter_ = 0;
};

class SceneHistory : public ScreenHistory<SceneLook> {
  LF_BEHAVIOUR(SceneHistory)

 public:
  static void describe(TypeBuilder<SceneHistory>& t) { describeHistory(t); }

 protected:
  std::optional<SceneLook> read() override;
  void show(const SceneLook& look) override;
};

}  // namespace lf
