#pragma once
// Routes input to the object tree. The first touch or the mouse (touch 0):
// a press goes to the top-most interface object under it (an image or text
// with raycastTarget, under no CanvasGroup that lets presses through, inside
// every mask above it), or else to the world object the world picker finds.
// A button's actions run on release over the same object; moving further
// than the drag threshold starts a drag (begin / drag / end) on the nearest
// drag handler - a scroll view, a slider or a behaviour with DragHandler.
// Typed text, composition and editing keys go to the focused input field;
// the back key goes to the top-most behaviour with BackKeyHandler (or
// first closes an open drop-down list, or ends the typing in the focused
// field); other keys go to the top-most
// KeyShortcutHandler that takes them, then to the shortcut listeners.
//
// Each frame the front-end calls beginFrame, then handle for each input
// event, and prepareDraw before drawing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control_input.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/input_event.h"
#include "platform/ui/keyboard_focus.h"

namespace lf {

class Engine;
class GameObject;

// Finds the world objects (ones with a collider) at a world point, top-most first.
using WorldPicker = std::function<std::vector<GameObject*>(Vector2 world)>;

// The first touch as game code polls it each frame.
struct Touch {
  TouchPhase phase = TouchPhase::Ended;
  Vector2 position;        // screen pixels, lower-left origin
  Vector2 deltaPosition;   // screen pixels since the last frame
  Vector2 canvasPosition;  // canvas units
};

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the running game (the latest made and alive).
  static EventSystem* current();

  // --- Setup --------------------------------------------------------------
  // The window's size; the canvas takes its shape (the engine's canvas size
  // follows), kept 1080 wide when the scene's first canvas keeps its width.
  // Called again after a scene load, whose canvas may want another shape.
  void setWindow(WindowSize size);
  const CanvasTransform& canvas() const { return canvas_; }
  void setWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
  void setClipboard(std::function<std::string()> get, std::function<void(const std::string&)> set);
  // Told of a key press that neither the focused field nor a behaviour's
  // shortcut handler took (the window's own keys: F11); returns whether it
  // took it. Asked in the order added.
  void addShortcutListener(std::function<bool(const KeyChord&)> fn) { shortcutListeners_.push_back(std::move(fn)); }
  // Told when an input field takes (true) or loses focus, for the input method.
  void setFocusListener(std::function<void(bool, Rect)> fn) { focusListener_ = std::move(fn); }
  // Canvas units the pointer must move before a press becomes a drag.
  float dragThreshold = 20;
  // Canvas units one wheel step scrolls.
  float wheelStep = 60;

  // --- Each frame ---------------------------------------------------------
  // Start a frame: the touch's phase moves on (Began/Moved -> Stationary,
  // Ended/Cancelled -> no touch), and scroll views let go of after a drag
  // coast on (by the engine's real frame time).
  void beginFrame();
  void handle(const InputEvent& event);
  // Keep controls' shown parts in step with their values (input-field
  // labels and placeholders, toggle marks, slider fills).
  void syncControls();
  // Once a frame before drawing: controls' shown parts, then the layout
  // pass, then the keyboard focus's ring (and the layout again when it moved).
  void prepareDraw();
  // Tab, the arrows, Enter and Space when no field or shortcut took them.
  KeyboardFocus& keyboardFocus() { return *keyboard_; }
  bool quitRequested() const { return quit_; }
  // The program starts again instead of ending (random play, `restart`).
  void cancelQuit() { quit_ = false; }

  // --- State --------------------------------------------------------------
  // The first touch as polled once a frame. A touch that begins and ends
  // within one frame reads Began in that frame and Ended in the next.
  int touchCount() const { return touchActive_ ? 1 : 0; }
  const Touch& touch() const { return touch_; }
  // True while the first touch is over an interface object (world taps
  // under the interface are then not the game's).
  bool pointerOverInterface() const;
  // The control the last press selected (null when it hit nothing selectable).
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object) { selected_ = object; }
  InputField* focused() const;
  void focus(InputField* field);
  bool dragging() const { return dragging_; }
  // The control held down right now (for its pressed look), or null.
  GameObject* pressedControl() const { return pressing_ ? pressHandler_.get() : nullptr; }
  // The shown list of an open drop-down: it takes presses before anything
  // else, and is drawn over everything else. Null when none is open.
  GameObject* openList() const { return openDropdown_ ? dropdownList_.get() : nullptr; }

  // The top-most interface object under a canvas point, or null.
  GameObject* raycast(Vector2 canvas) const;
  // The interface object under the point, else the world object there.
  GameObject* pick(Vector2 canvas) const;
  // Everything under the point, top-most first: the interface objects there,
  // else the world objects there.
  std::vector<GameObject*> pickAll(Vector2 canvas) const;
  // As pick, for many points over a scene the caller has just laid out
  // (layoutScene) and not changed since: laying out is the costly part.
  GameObject* pickLaidOut(Vector2 canvas) const;

  // Where game code's world camera puts a screen point (lower-left pixels).
  Vector2 screenToWorld(Vector2 screen) const;
  Vector2 worldToScreen(Vector2 world) const;
  // Screen points (lower-left pixels) and canvas units.
  Vector2 screenToCanvas(Vector2 screen) const;
  Vector2 canvasToScreen(Vector2 canvas) const;

 private:
  std::vector<GameObject*> pickAllLaidOut(Vector2 canvas) const;
  void press(Vector2 canvas);
  void move(Vector2 canvas);
  void release(Vector2 canvas, bool cancelled);
  void wheel(Vector2 steps, Vector2 canvas);
  void key(const KeyChord& key);
  // An editing key of the focused field; false for a key the field leaves.
  bool fieldKey(InputField& field, const KeyChord& key);
  void typed(const std::string& text);
  void updateTouch(TouchPhase phase, Vector2 window);
  void beginDrag(Vector2 canvas);
  void dragTo(Vector2 canvas);
  void endDrag(Vector2 canvas);
  void click(GameObject& target, const PointerEventData& data);
  // Whether a release at the point is over the object that took the press.
  bool releasedOver(GameObject& handler, Vector2 canvas) const;
  void endEdit();
  void coast(float dt);
  void stopCoasting(GameObject* from);
  void closeDropdown();
  void openDropdown(Dropdown& dropdown);
  PointerEventData eventAt(Vector2 canvas) const;
  // The focused field while it can still be edited; focus is dropped from
  // one that was hidden, destroyed or made non-interactable.
  InputField* editing();

  Engine& engine_;
  CanvasTransform canvas_;
  WorldPicker worldPicker_;
  std::function<std::string()> clipboardGet_;
  std::function<void(const std::string&)> clipboardSet_;
  std::function<void(bool, Rect)> focusListener_;
  std::vector<std::function<bool(const KeyChord&)>> shortcutListeners_;
  EventSystem* previous_ = nullptr;

  Touch touch_;
  bool touchActive_ = false;
  std::optional<TouchPhase> pendingEnd_;
  Vector2 frameStartScreen_;
  bool quit_ = false;

  bool pressing_ = false;
  bool clickEligible_ = false;
  bool dragging_ = false;
  Vector2 pressCanvas_;
  Vector2 lastCanvas_;
  Ref<GameObject> pressTarget_;   // what the press hit
  Ref<GameObject> pressHandler_;  // the object that takes its click
  Ref<GameObject> dragHandler_;   // the object that took its drag
  std::vector<Ref<GameObject>> dragCandidates_;  // who may take a drag of this press, in order
  Ref<GameObject> selected_;
  Ref<InputField> focused_;
  Ref<Dropdown> openDropdown_;    // the drop-down whose list is shown
  std::vector<Ref<GameObject>> dropdownItems_;
  Ref<GameObject> dropdownList_;
  LiftedFrom listHome_;           // where the open list is put back on close
  Vector2 dragMovedThisFrame_;    // pointer movement of the drag since the frame began
  std::vector<Ref<ScrollRect>> coasting_;  // scroll views moving on after a drag
  std::unique_ptr<KeyboardFocus> keyboard_;
};

}  // namespace lf
