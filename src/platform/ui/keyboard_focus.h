#pragma once
// Keyboard play: a focus that Tab and Shift+Tab move through the controls
// (buttons, toggles, input fields, drop-downs) a press could reach right now,
// in reading order (rows top to bottom; left to right, or right to left
// where the interface is mirrored). A list's controls are one Tab stop
// (keyboard_focus_groups.h), entered where the focus last was in it, and the
// arrows move to the nearest control that way within it; from a control
// outside any list they go to the nearest control that way on the screen.
// Enter or Space presses the focused control through the same pointer path
// as a tap on its centre. Controls under an open panel are out of reach, so
// the focus stays in the top-most panel or screen; a list cell scrolled out
// of its view is in reach and is scrolled into view when focused.
//
// A ring shows where the focus is once a key moved it, and hides again when
// the mouse or a finger presses (the control pressed takes the focus, so
// keys go on from there): the ring is an object of the focused
// control's canvas, drawn over everything there, named "FocoTeclado". When
// the focused control goes out of reach (its panel closed, another opened),
// the focus moves to the control a panel had covered, once it is in reach
// again, else to the first control in reach.

#include <string>
#include <vector>

#include "platform/ui/keyboard_focus_groups.h"

#include "platform/core/object.h"
#include "platform/math.h"
#include "platform/ui/input_event.h"

namespace lf {

class Engine;
class EventSystem;
class GameObject;

class KeyboardFocus {
 public:
  KeyboardFocus(Engine& engine, EventSystem& events);
  ~KeyboardFocus();
  KeyboardFocus(const KeyboardFocus&) = delete;
  KeyboardFocus& operator=(const KeyboardFocus&) = delete;

  // Tab, Shift+Tab, the arrows, Enter and Space (without Ctrl or Alt);
  // returns whether it took the key.
  bool key(const KeyChord& key);
  // A pointer press that was not the focus's own: the ring hides, and the
  // control pressed (if it takes the focus) is where the next Tab shows it.
  void pointerPressed(Vector2 canvas);
  // After the layout pass: follows the focused control, moves the focus off
  // a control gone out of reach and places the ring. True when the ring
  // changed (the caller lays the interface out again).
  bool settle();

  GameObject* focused() const { return focused_.get(); }
  bool ringShown() const { return shown_; }
  // The controls in reach, in reading order.
  std::vector<GameObject*> reachableControls() const;

  // The ring's nine-slice picture and the heart on its leading top corner
  // (resource references; without them the ring is not drawn).
  std::string ringPicture;
  std::string heartPicture;
  // Canvas units the ring stands out around the control.
  float ringMargin = 12;

 private:
  bool reachable(GameObject& control) const;
  void move(GameObject* to);
  void moveBy(int step);
  // Where Tab lands in `group`, coming from the focused control.
  GameObject* entryOf(const FocusGroup& group, const std::vector<GameObject*>& order) const;
  GameObject* remembered(const FocusGroup& group) const;
  void moveToward(Vector2 direction);
  void press();
  void scrollIntoView(GameObject& control);
  bool placeRing();
  void hideRing();

  Engine& engine_;
  EventSystem& events_;
  Ref<GameObject> focused_;
  bool shown_ = false;
  bool pressing_ = false;  // our own press is going through the pointer path
  // The control last focused in each group, and its name then: a list
  // whose cells are used again for other items renames them, and the
  // focus then enters that list at its start.
  struct Remembered {
    Ref<GameObject> key;
    bool nested = false;
    Ref<GameObject> control;
    std::string name;
  };
  std::vector<Remembered> remembered_;
  // Controls the focus left because a panel covered them, the latest last.
  std::vector<Ref<GameObject>> covered_;
  static constexpr std::size_t kCoveredKept = 8;
  Ref<GameObject> ring_;
  Ref<GameObject> heart_;
};

}  // namespace lf
