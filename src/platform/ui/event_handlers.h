#pragma once
// Interfaces a behaviour implements (beside lf::Behaviour) to hear about
// presses, drags and wheel scrolls on its own object, and about the back key
// and keyboard shortcuts.
// The event system offers a press to the pressed object, then its ancestors,
// then whatever lies beneath it (the next object under the point, and its
// ancestors), until one takes it: the handlers of an object that all answer
// false let the event through. Interface controls (buttons, toggles, fields,
// sliders, scroll views) always take what reaches them. The one that took a
// press hears its release and click; the one that took a drag's beginning
// hears the rest of the drag.
//
//   class DragSticker : public lf::Behaviour, public lf::DragHandler {
//     bool onBeginDrag(const lf::PointerEventData& e) override { return isMine(e.world); }
//     void onDrag(const lf::PointerEventData& e) override { ... }
//   };

#include "platform/math.h"
#include "platform/ui/input_event.h"

namespace lf {

class GameObject;

struct PointerEventData {
  Vector2 position;       // canvas units
  Vector2 pressPosition;  // where the press began, canvas units
  Vector2 delta;          // canvas units moved since the last event
  Vector2 world;          // the position in the world camera's coordinates
  GameObject* pressed = nullptr;  // the object the press went to
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Whether this handler takes the press (false lets it through).
  virtual bool onPointerDown(const PointerEventData&) { return true; }
  virtual void onPointerUp(const PointerEventData&) {}
  // Released over the same object it was pressed on, without a drag.
  virtual void onPointerClick(const PointerEventData&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Whether this handler takes the drag (false lets it through).
  virtual bool onBeginDrag(const PointerEventData&) { return true; }
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
};

// The mouse wheel (or a two-finger scroll) over the object.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  // `steps` as the wheel reports them (y up); whether this handler took them.
  virtual bool onScroll(Vector2 steps, const PointerEventData&) = 0;
};

// The "back" key (Escape on the desktop).
class BackKeyHandler {
 public:
  virtual ~BackKeyHandler() = default;
  virtual void onBackKey() = 0;
};

// A key press no input field takes (Ctrl+S, Ctrl+Z, Print Screen…). The
// top-most handler is asked first; the first that answers true takes it.
//
//   bool onKeyShortcut(const lf::KeyChord& k) override {
//     if (!k.isCtrl('s')) return false;
//     save();
//     return true;
//   }
class KeyShortcutHandler {
 public:
  virtual ~KeyShortcutHandler() = default;
  virtual bool onKeyShortcut(const KeyChord& key) = 0;
};

}  // namespace lf
