#pragma once
// Interfaces a behaviour implements (beside lf::Behaviour) to hear about
// presses and drags on its own object, and about the back key. The event
// system finds them on the pressed object or its nearest ancestor that has one.
//
//   class DragSticker : public lf::Behaviour, public lf::DragHandler {
//     void onDrag(const lf::PointerEventData& e) override { ... }
//   };

#include "platform/math.h"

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
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  // Released over the same object it was pressed on, without a drag.
  virtual void onPointerClick(const PointerEventData&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
};

// The "back" key (Escape on the desktop).
class BackKeyHandler {
 public:
  virtual ~BackKeyHandler() = default;
  virtual void onBackKey() = 0;
};

}  // namespace lf
