#pragma once
// A small interface scene for tests: an engine, its event system in a
// 1080 x 1920 window (one pixel per canvas unit) and a canvas root, with
// helpers that place boxes by their centre and press, move and release the
// mouse at canvas points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf::test {

// Writes down every pointer and drag event it hears, as "down", "up",
// "click", "begin", "drag", "end".
class EventLog : public Behaviour, public PointerHandler, public DragHandler {
  LF_BEHAVIOUR(EventLog)
 public:
  static void describe(TypeBuilder<EventLog>&) {}
  std::vector<std::string> heard;
  std::vector<Vector2> dragDeltas;
  // False: it hears presses and drag beginnings but lets them through.
  bool takes = true;
  bool onPointerDown(const PointerEventData&) override {
    heard.push_back("down");
    return takes;
  }
  void onPointerUp(const PointerEventData&) override { heard.push_back("up"); }
  void onPointerClick(const PointerEventData&) override { heard.push_back("click"); }
  bool onBeginDrag(const PointerEventData&) override {
    heard.push_back("begin");
    return takes;
  }
  void onDrag(const PointerEventData& e) override {
    heard.push_back("drag");
    dragDeltas.push_back(e.delta);
  }
  void onEndDrag(const PointerEventData&) override { heard.push_back("end"); }
};

class UiScene : public ::testing::Test {
 protected:
  UiScene() {
    events.setWindow({1080, 1920});
    canvas = engine.createObject("Canvas");
    canvas->ensureRect();
    canvas->addComponent<Canvas>();
  }

  // A box of `size` whose centre is at `centre` in its parent's space
  // (canvas units when the parent is the canvas), with an image that takes presses.
  GameObject* box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr,
                  bool image = true) {
    GameObject* o = engine.createObject(name, parent ? parent : canvas);
    RectSpec spec;
    spec.sizeDelta = size;
    spec.anchoredPosition = centre;
    applyRectSpec(*o, spec);
    if (image) o->addComponent<Image>();
    return o;
  }

  GameObject* button(const std::string& name, Vector2 centre, Vector2 size, int& clicks,
                     GameObject* parent = nullptr) {
    GameObject* o = box(name, centre, size, parent);
    o->addComponent<Button>()->onClick.addListener([&clicks] { ++clicks; });
    return o;
  }

  Vector2 window(Vector2 canvasPoint) const { return events.canvas().canvasToWindow(canvasPoint); }
  void press(Vector2 p) { events.handle(InputEvent::pointer(TouchPhase::Began, window(p))); }
  void moveTo(Vector2 p) { events.handle(InputEvent::pointer(TouchPhase::Moved, window(p))); }
  void release(Vector2 p) { events.handle(InputEvent::pointer(TouchPhase::Ended, window(p))); }
  void tap(Vector2 p) {
    press(p);
    release(p);
  }
  void key(Key k) { events.handle(InputEvent::pressKey(k)); }
  void key(KeyChord k) { events.handle(InputEvent::pressKey(k)); }
  void type(const std::string& text) { events.handle(InputEvent::typed(text)); }

  Engine engine;
  EventSystem events{engine};
  GameObject* canvas = nullptr;
};

}  // namespace lf::test
