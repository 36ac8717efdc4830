// Routing of presses, clicks and drags through the event system: which
// object a press goes to, when a button's actions run, the drag sequence,
// canvas groups, masks, world objects, the back key and the polled touch.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/core/animator.h"
#include "platform/ui/canvas.h"
#include "support/ui_scene.h"

namespace lf {
namespace {

using test::EventLog;
using test::UiScene;

// A over the middle, B a later sibling overlapping its upper right, C a
// child of A in its lower left (on top of A, under B).
class Overlap : public UiScene {
 protected:
  Overlap() {
    a = button("A", {0, 0}, {400, 400}, clicksA);
    b = button("B", {200, 200}, {400, 400}, clicksB);
    c = button("C", {-150, -150}, {100, 100}, clicksC, a);
  }
  std::string clicked(Vector2 p) {
    clicksA = clicksB = clicksC = 0;
    tap(p);
    std::string out;
    if (clicksA) out += "A";
    if (clicksB) out += "B";
    if (clicksC) out += "C";
    return out;
  }
  int clicksA = 0, clicksB = 0, clicksC = 0;
  GameObject *a, *b, *c;
};

TEST_F(Overlap, TopMostObjectUnderThePressTakesTheClick) {
  struct Case {
    Vector2 at;
    const char* clicked;
  };
  for (Case k : {Case{{-150, -150}, "C"}, Case{{100, 100}, "B"}, Case{{300, 300}, "B"},
                 Case{{-180, 100}, "A"}, Case{{0, -190}, "A"}, Case{{500, -500}, ""}}) {
    EXPECT_EQ(clicked(k.at), k.clicked) << "at " << k.at.x << ", " << k.at.y;
  }
}

TEST_F(Overlap, SiblingOrderAndCanvasSortingDecideWhatIsOnTop) {
  b->setAsFirstSibling();
  EXPECT_EQ(clicked({100, 100}), "A");
  // A second canvas made later but sorted lower stays underneath...
  GameObject* under = engine.createObject("Under");
  under->ensureRect();
  under->addComponent<Canvas>()->sortingOrder = -1;
  int clicksUnder = 0;
  button("U", {100, 100}, {50, 50}, clicksUnder, under);
  EXPECT_EQ(clicked({100, 100}), "A");
  EXPECT_EQ(clicksUnder, 0);
  // ...and sorted higher it is on top.
  under->getComponent<Canvas>()->sortingOrder = 5;
  EXPECT_EQ(clicked({100, 100}), "");
  EXPECT_EQ(clicksUnder, 1);
  // A camera canvas lies under every overlay canvas, whatever its order.
  under->getComponent<Canvas>()->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  clicksUnder = 0;
  EXPECT_EQ(clicked({100, 100}), "A");
  EXPECT_EQ(clicksUnder, 0);
}

TEST_F(Overlap, PressesPassThroughWhatIsNotARaycastTarget) {
  b->getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(clicked({100, 100}), "A");
  // A text that takes presses stands in for the image.
  b->addComponent<Text>()->raycastTarget = true;
  EXPECT_EQ(clicked({100, 100}), "B");
  b->getComponent<Text>()->setEnabled(false);
  EXPECT_EQ(clicked({100, 100}), "A");
  // Hidden objects are never hit.
  b->getComponent<Text>()->setEnabled(true);
  b->setActive(false);
  EXPECT_EQ(clicked({100, 100}), "A");
}

TEST_F(Overlap, ReleaseAwayFromThePressedButtonCancelsTheClick) {
  // Released outside.
  press({-180, 100});
  moveTo({-700, 100});
  release({-700, 100});
  EXPECT_EQ(clicksA, 0);
  // Released over another button: neither runs.
  press({-180, 100});
  moveTo({300, 300});
  release({300, 300});
  EXPECT_EQ(clicksA + clicksB, 0);
  // Out and back in again still counts.
  press({-180, 100});
  moveTo({-700, 100});
  moveTo({-170, 90});
  release({-170, 90});
  EXPECT_EQ(clicksA, 1);
  // A cancelled touch never clicks.
  press({-180, 100});
  events.handle(InputEvent::pointer(TouchPhase::Cancelled, window({-180, 100})));
  EXPECT_EQ(clicksA, 1);
}

TEST_F(Overlap, ButtonsThatCannotBePressedTakeThePressButDoNothing) {
  b->getComponent<Button>()->interactable = false;
  EXPECT_EQ(clicked({100, 100}), "");
  b->getComponent<Button>()->interactable = true;
  // A canvas group that is not interactable turns off every control below it.
  a->addComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(clicked({-150, -150}), "");
  EXPECT_EQ(clicked({-180, 100}), "");
  // ...unless a group below ignores its parents.
  auto* own = c->addComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_EQ(clicked({-150, -150}), "C");
}

TEST_F(UiScene, ButtonsWaitWhileTheirPanelOpens) {
  GameObject* panel = box("Panel", {0, 0}, {600, 600});
  Animator* a = panel->addComponent<Animator>();
  a->states = {AnimatorState{.name = "open", .clip = ClipKind::FadeIn, .length = 0.25f}};
  a->entryState = "open";
  int clicks = 0;
  button("Ok", {0, 0}, {200, 100}, clicks, panel);
  panel->setActive(false);
  panel->setActive(true);
  // Opening: a tap, and a press that began while opening, do nothing.
  tap({0, 0});
  EXPECT_EQ(clicks, 0);
  press({0, 0});
  for (int i = 0; i < 15; ++i) engine.frame(0.02f);
  release({0, 0});
  EXPECT_EQ(clicks, 0);
  // Shown: the next press counts.
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // Opening again (a new question in the same panel) waits again.
  a->play(a->entryState);
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // A looping entry (a gently floating button) never holds presses back.
  panel->setActive(false);
  a->states = {AnimatorState{.name = "flotar", .clip = ClipKind::Pulse, .length = 1, .loop = true}};
  a->entryState = "flotar";
  panel->setActive(true);
  tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Overlap, CanvasGroupThatDoesNotBlockLetsPressesThrough) {
  b->addComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(clicked({100, 100}), "A");
  // The whole subtree passes presses through.
  int clicksD = 0;
  button("D", {100, 100}, {50, 50}, clicksD, b);
  EXPECT_EQ(clicked({300, 300}), "");
  EXPECT_EQ(clicksD, 0);
  b->getComponent<CanvasGroup>()->blocksRaycasts = true;
  EXPECT_EQ(clicked({300, 300}), "");
  EXPECT_EQ(clicksD, 1);
}

TEST_F(UiScene, MaskClipsHitsToItsRectangle) {
  int behind = 0, inside = 0;
  button("Behind", {0, 0}, {1000, 1000}, behind);
  GameObject* mask = box("Mask", {0, 0}, {200, 200});
  mask->addComponent<Mask>();
  // Far larger than the mask, but only its visible part takes presses.
  button("Wide", {0, 0}, {800, 800}, inside, mask);
  struct Case {
    Vector2 at;
    int behind, inside;
  };
  for (Case k : {Case{{50, 50}, 0, 1}, Case{{250, 0}, 1, 0}, Case{{0, -350}, 1, 0}, Case{{-99, 99}, 0, 1}}) {
    behind = inside = 0;
    tap(k.at);
    EXPECT_EQ(behind, k.behind) << k.at.x << ", " << k.at.y;
    EXPECT_EQ(inside, k.inside) << k.at.x << ", " << k.at.y;
  }
  // The mask's own graphic hides but its rectangle still clips.
  mask->getComponent<Mask>()->showMaskGraphic = false;
  behind = inside = 0;
  tap({250, 0});
  EXPECT_EQ(inside, 0);
}

TEST_F(UiScene, DragStartsPastTheThresholdAndEndsOnRelease) {
  GameObject* o = box("Sticker", {0, 0}, {300, 300});
  auto* log = o->addComponent<EventLog>();
  press({0, 0});
  moveTo({events.dragThreshold / 2, 0});
  EXPECT_FALSE(events.dragging());
  moveTo({events.dragThreshold + 10, 0});
  EXPECT_TRUE(events.dragging());
  moveTo({100, 50});
  release({100, 50});
  EXPECT_FALSE(events.dragging());
  EXPECT_EQ(log->heard, (std::vector<std::string>{"down", "begin", "drag", "drag", "end", "up"}));
  // The drag deltas add up to the whole way from the press.
  Vector2 sum;
  for (Vector2 d : log->dragDeltas) sum = sum + d;
  EXPECT_NEAR(sum.x, 100, 1e-3);
  EXPECT_NEAR(sum.y, 50, 1e-3);
  // A press that stays under the threshold is a click.
  log->heard.clear();
  press({0, 0});
  moveTo({3, 3});
  release({3, 3});
  EXPECT_EQ(log->heard, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiScene, DragGoesToTheNearestAncestorThatTakesDrags) {
  GameObject* panel = box("Panel", {0, 0}, {600, 600});
  auto* log = panel->addComponent<EventLog>();
  int clicks = 0;
  button("Inner", {0, 0}, {100, 100}, clicks, panel);
  press({0, 0});
  moveTo({0, 200});
  release({0, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(UiScene, WorldObjectsArePickedWhenNoInterfaceObjectIsHit) {
  GameObject* world = engine.createObject("Bubble");
  auto* log = world->addComponent<EventLog>();
  std::vector<Vector2> asked;
  events.setWorldPicker([&](Vector2 p) -> std::vector<GameObject*> {
    asked.push_back(p);
    if (p.x > 0) return {world};
    return {};
  });
  int clicks = 0;
  button("Left", {-300, 0}, {200, 200}, clicks);
  tap({-300, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(asked.empty());
  // Canvas (540, 960) is the top-right corner: 5.625, 10 in the world.
  tap({540, 960});
  ASSERT_FALSE(asked.empty());
  EXPECT_NEAR(asked[0].x, 5.625f, 1e-4);
  EXPECT_NEAR(asked[0].y, 10, 1e-4);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"down", "up", "click"}));
  log->heard.clear();
  press({300, 0});
  moveTo({300, 300});
  release({300, 300});
  EXPECT_EQ(log->heard, (std::vector<std::string>{"down", "begin", "drag", "end", "up"}));
  // A miss everywhere goes nowhere.
  tap({-500, -900});
  EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(UiScene, PressSelectsTheControlItWentTo) {
  int clicks = 0;
  GameObject* b = button("Boton", {0, 0}, {200, 200}, clicks);
  GameObject* label = box("Label", {0, 0}, {50, 50}, b);
  label->addComponent<Text>();
  press({0, 0});
  EXPECT_EQ(events.selected(), b);
  release({0, 0});
  EXPECT_EQ(clicks, 1);
  tap({500, 900});
  EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(UiScene, PressedObjectGoingAwayMidPressIsForgotten) {
  int clicks = 0;
  GameObject* b = button("Boton", {0, 0}, {200, 200}, clicks);
  press({0, 0});
  b->setActive(false);
  release({0, 0});
  EXPECT_EQ(clicks, 0);
  b->setActive(true);
  press({0, 0});
  engine.destroy(b);
  engine.flushDestroyed();
  release({0, 0});
  EXPECT_EQ(clicks, 0);
  // A dragged object destroyed mid-drag: the rest of the drag goes nowhere.
  GameObject* sticker = box("Sticker", {0, 0}, {300, 300});
  sticker->addComponent<EventLog>();
  press({0, 0});
  moveTo({0, 100});
  engine.destroy(sticker);
  engine.flushDestroyed();
  moveTo({0, 200});
  release({0, 200});
  EXPECT_FALSE(events.dragging());
}

// Random presses, moves, releases and cancels over overlapping buttons and
// draggable boxes: every object hears whole sequences (down, an optional
// begin-drag-end, up, an optional click), and a button runs only for a press
// and a release both over it.
TEST_F(UiScene, RandomPointerSequencesStayWellFormed) {
  const unsigned seed = 20261223;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(-600, 600), y(-1000, 1000);
  std::vector<EventLog*> logs;
  for (int i = 0; i < 4; ++i) {
    GameObject* o = box("Drag" + std::to_string(i), {x(rng) / 2, y(rng) / 2}, {400, 400});
    logs.push_back(o->addComponent<EventLog>());
  }
  struct Tracked {
    GameObject* object;
    int clicks = 0;
  };
  std::vector<Tracked> buttons(3);
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].object = box("Btn" + std::to_string(i), {x(rng) / 2, y(rng) / 2}, {300, 300});
    buttons[i].object->addComponent<Button>()->onClick.addListener([&buttons, i] { ++buttons[i].clicks; });
  }
  GameObject* pressedOn = nullptr;
  bool down = false;
  std::vector<int> expectedMax(buttons.size(), 0);
  for (int step = 0; step < 600; ++step) {
    Vector2 p{x(rng), y(rng)};
    int what = int(rng() % 4);
    if (!down || what == 0) {
      pressedOn = events.raycast(p);
      press(p);
      down = true;
    } else if (what == 1) {
      moveTo(p);
    } else {
      GameObject* over = events.raycast(p);
      for (size_t i = 0; i < buttons.size(); ++i)
        if (pressedOn == buttons[i].object && over == buttons[i].object) ++expectedMax[i];
      if (what == 2) release(p);
      else events.handle(InputEvent::pointer(TouchPhase::Cancelled, window(p)));
      down = false;
    }
  }
  if (down) release({0, 0});
  for (size_t i = 0; i < buttons.size(); ++i)
    EXPECT_LE(buttons[i].clicks, expectedMax[i]) << "button " << i << ", seed " << seed;
  int drags = 0;
  for (size_t k = 0; k < logs.size(); ++k) {
    // Allowed next events after each: what a box may hear, as transitions.
    const std::map<std::string, std::map<std::string, std::string>> next = {
        {"idle", {{"down", "down"}}},
        {"down", {{"begin", "dragging"}, {"up", "up"}}},
        {"dragging", {{"drag", "dragging"}, {"end", "down"}}},
        {"up", {{"click", "idle"}, {"down", "down"}}},
    };
    std::string state = "idle";
    for (const std::string& e : logs[k]->heard) {
      auto it = next.at(state).find(e);
      ASSERT_NE(it, next.at(state).end()) << "box " << k << " heard \"" << e << "\" after " << state
                                          << ", seed " << seed;
      state = it->second;
      if (e == "drag") ++drags;
    }
    EXPECT_TRUE(state == "idle" || state == "up") << "box " << k << " left " << state;
  }
  // The sequence did exercise both clicks and drags.
  int clicks = 0;
  for (const Tracked& b : buttons) clicks += b.clicks;
  EXPECT_GT(clicks, 0);
  EXPECT_GT(drags, 0);
}

class BackListener : public Behaviour, public BackKeyHandler {
  LF_BEHAVIOUR(BackListener)
 public:
  static void describe(TypeBuilder<BackListener>&) {}
  int heard = 0;
  void onBackKey() override { ++heard; }
};

TEST_F(UiScene, BackKeyGoesToActiveBackHandlers) {
  auto* shown = engine.createObject("Shown")->addComponent<BackListener>();
  GameObject* hiddenObject = engine.createObject("Hidden");
  auto* hidden = hiddenObject->addComponent<BackListener>();
  hiddenObject->setActive(false);
  key(Key::Escape);
  EXPECT_EQ(shown->heard, 1);
  EXPECT_EQ(hidden->heard, 0);
}

// Typing is on top of every panel: the key first ends it, keeping the text
// and reporting the end of the edit, and only the next press reaches a panel.
TEST_F(UiScene, BackKeyEndsTypingBeforeAnyHandlerHears) {
  auto* panel = engine.createObject("Panel")->addComponent<BackListener>();
  GameObject* o = box("Campo", {0, 0}, {600, 100});
  auto* field = o->addComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.addListener([&](std::string s) { ended.push_back(s); });
  tap({0, 0});
  type("hola");
  key(Key::Escape);
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_EQ(field->text, "hola");
  EXPECT_EQ(ended, (std::vector<std::string>{"hola"}));
  EXPECT_EQ(panel->heard, 0);
  key(Key::Escape);
  EXPECT_EQ(panel->heard, 1);
}

// Scenes with several back handlers; only the top-most one (the last in
// drawing order) hears the key, so an open panel closes without the screen
// behind it going back as well.
struct BackCase {
  const char* name;
  void (*build)(Engine& engine, GameObject* canvas);
  const char* hears;  // the object whose handler hears the key, "" for none
};

GameObject* listener(Engine& engine, const std::string& name, GameObject* parent) {
  GameObject* o = engine.createObject(name, parent);
  o->addComponent<BackListener>();
  return o;
}

GameObject* overlayCanvas(Engine& engine, const std::string& name, int sortingOrder) {
  GameObject* o = engine.createObject(name);
  o->ensureRect();
  o->addComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

const BackCase kBackCases[] = {
    {"panel_over_screen_controller",
     [](Engine& e, GameObject* canvas) {
       listener(e, "Screen", nullptr);
       listener(e, "Panel", canvas);
     },
     "Panel"},
    {"later_sibling_is_on_top",
     [](Engine& e, GameObject* canvas) {
       listener(e, "First", canvas);
       listener(e, "Second", canvas);
     },
     "Second"},
    {"child_is_on_top_of_parent",
     [](Engine& e, GameObject* canvas) {
       GameObject* menu = listener(e, "Menu", canvas);
       listener(e, "Submenu", menu);
     },
     "Submenu"},
    {"higher_sorting_order_wins_over_tree_order",
     [](Engine& e, GameObject*) {
       listener(e, "Popup", overlayCanvas(e, "PopupCanvas", 5));
       listener(e, "Hud", overlayCanvas(e, "HudCanvas", 1));
     },
     "Popup"},
    {"overlay_canvas_is_above_the_world",
     [](Engine& e, GameObject* canvas) {
       listener(e, "Panel", canvas);
       listener(e, "WorldThing", nullptr);
     },
     "Panel"},
    {"hidden_panel_lets_the_one_behind_hear",
     [](Engine& e, GameObject* canvas) {
       listener(e, "Behind", canvas);
       listener(e, "Hidden", canvas)->setActive(false);
     },
     "Behind"},
    {"disabled_handler_lets_the_one_behind_hear",
     [](Engine& e, GameObject* canvas) {
       listener(e, "Behind", canvas);
       listener(e, "Disabled", canvas)->getComponent<BackListener>()->setEnabled(false);
     },
     "Behind"},
    {"no_handler", [](Engine&, GameObject*) {}, ""},
};

class BackKeyOrder : public UiScene, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyOrder, OnlyTheTopMostHandlerHears) {
  const BackCase& c = GetParam();
  c.build(engine, canvas);
  key(Key::Escape);
  for (BackListener* l : engine.findObjectsOfType<BackListener>(true))
    EXPECT_EQ(l->heard, l->gameObject().name() == c.hears ? 1 : 0) << l->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyOrder, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, PolledTouchFollowsThePhasesFrameByFrame) {
  EXPECT_EQ(events.touchCount(), 0);
  events.beginFrame();
  press({0, 0});
  EXPECT_EQ(events.touchCount(), 1);
  EXPECT_EQ(events.touch().phase, TouchPhase::Began);
  // Screen positions have a lower-left origin: the centre of a 1080 x 1920 window.
  EXPECT_NEAR(events.touch().position.x, 540, 1e-3);
  EXPECT_NEAR(events.touch().position.y, 960, 1e-3);
  events.beginFrame();
  EXPECT_EQ(events.touch().phase, TouchPhase::Stationary);
  moveTo({0, 100});
  EXPECT_EQ(events.touch().phase, TouchPhase::Moved);
  EXPECT_NEAR(events.touch().deltaPosition.y, 100, 1e-3);
  EXPECT_NEAR(events.touch().canvasPosition.y, 100, 1e-3);
  events.beginFrame();
  release({0, 100});
  EXPECT_EQ(events.touch().phase, TouchPhase::Ended);
  EXPECT_EQ(events.touchCount(), 1);
  events.beginFrame();
  EXPECT_EQ(events.touchCount(), 0);
}

TEST_F(UiScene, QuickTapStillShowsItsPressToPollingCode) {
  int clicks = 0;
  button("Boton", {0, 0}, {200, 200}, clicks);
  events.beginFrame();
  tap({300, 300});  // pressed and released within one frame
  EXPECT_EQ(events.touch().phase, TouchPhase::Began);
  EXPECT_FALSE(events.pointerOverInterface());
  events.beginFrame();
  EXPECT_EQ(events.touchCount(), 1);
  EXPECT_EQ(events.touch().phase, TouchPhase::Ended);
  events.beginFrame();
  EXPECT_EQ(events.touchCount(), 0);
  // Over the button the touch is the interface's.
  press({0, 0});
  EXPECT_TRUE(events.pointerOverInterface());
  release({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, ScreenAndWorldPointsConvertAtAnyWindowShape) {
  for (WindowSize w : {WindowSize{1080, 1920}, WindowSize{540, 960}, WindowSize{1536, 2048}, WindowSize{1920, 1080}}) {
    events.setWindow(w);
    Vector2 centre = events.screenToWorld({w.width / 2.0f, w.height / 2.0f});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    // The top of the canvas area is 10 world units up per 1920 canvas units,
    // whatever the window's shape.
    Rect v = events.canvas().viewport();
    Vector2 size = events.canvas().canvasSize();
    Vector2 top = events.screenToWorld({w.width / 2.0f, float(w.height) - v.y});
    EXPECT_NEAR(top.y, 10 * size.y / 1920, 1e-3) << w.width << "x" << w.height;
    // Screen and canvas: the canvas's top-left corner is the viewport's.
    Vector2 corner = events.canvasToScreen({-size.x / 2, size.y / 2});
    EXPECT_NEAR(corner.x, v.x, 1e-3);
    EXPECT_NEAR(corner.y, float(w.height) - v.y, 1e-3);
    Vector2 c = events.screenToCanvas(events.canvasToScreen({100, -250}));
    EXPECT_NEAR(c.x, 100, 1e-2);
    EXPECT_NEAR(c.y, -250, 1e-2);
    Vector2 back = events.worldToScreen({3, -4});
    Vector2 again = events.screenToWorld(back);
    EXPECT_NEAR(again.x, 3, 1e-3);
    EXPECT_NEAR(again.y, -4, 1e-3);
  }
}

// Scrolls that only a wheel turned up takes; the rest go through.
class WheelLog : public Behaviour, public ScrollHandler {
  LF_BEHAVIOUR(WheelLog)
 public:
  static void describe(TypeBuilder<WheelLog>&) {}
  bool onScroll(Vector2 steps, const PointerEventData&) override {
    ++heard;
    return steps.y > 0;
  }
  int heard = 0;
};

// What a handler lets through reaches what lies beneath: a sticker that
// declines a press or a drag hands it to the sticker under it, and a
// control on top covers everything under it.
TEST_F(UiScene, EventsAHandlerLetsThroughReachWhatLiesBeneath) {
  GameObject* under = box("Under", {0, 0}, {400, 400});
  GameObject* over = box("Over", {0, 0}, {200, 200});
  auto* underLog = under->addComponent<EventLog>();
  auto* overLog = over->addComponent<EventLog>();
  overLog->takes = false;
  press({0, 0});
  moveTo({0, 100});
  release({0, 100});
  EXPECT_EQ(overLog->heard, (std::vector<std::string>{"down", "begin"}));
  EXPECT_EQ(underLog->heard, (std::vector<std::string>{"down", "begin", "drag", "end", "up"}));

  // Taken by the top one, the press never reaches the one beneath.
  overLog->heard.clear();
  underLog->heard.clear();
  overLog->takes = true;
  tap({0, 0});
  EXPECT_EQ(overLog->heard, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_TRUE(underLog->heard.empty());

  // A button on top takes the press and covers the sticker under it.
  int clicks = 0;
  button("Cover", {0, 0}, {100, 100}, clicks);
  overLog->heard.clear();
  press({0, 0});
  moveTo({0, 100});
  release({0, 100});
  EXPECT_TRUE(overLog->heard.empty());
  EXPECT_TRUE(underLog->heard.empty());

  // The wheel goes the same way: declined on top, it reaches the one beneath.
  auto* wheelOver = over->addComponent<WheelLog>();
  auto* wheelUnder = under->addComponent<WheelLog>();
  events.handle(InputEvent::scroll({0, -1}, window({80, 80})));
  EXPECT_EQ(wheelOver->heard, 1);
  EXPECT_EQ(wheelUnder->heard, 1);
  events.handle(InputEvent::scroll({0, 1}, window({80, 80})));
  EXPECT_EQ(wheelOver->heard, 2);
  EXPECT_EQ(wheelUnder->heard, 1);
}

}  // namespace
}  // namespace lf
