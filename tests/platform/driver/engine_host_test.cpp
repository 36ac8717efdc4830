// The play-through host over a real engine and event system: taps and drags
// arrive as pointer events, names are looked up among shown objects, and the
// expectations read the tree and the save store.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/graphics.h"
#include "platform/core/resources.h"
#include "platform/driver/engine_host.h"
#include "platform/driver/headless_frontend.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"
#include "platform/ui/layout.h"

namespace lf {
namespace {

// Writes down the pointer and drag events it hears, with the frame of each.
class Listener : public Behaviour, public PointerHandler, public DragHandler {
  LF_BEHAVIOUR(Listener)
 public:
  // Makes later() callable by name, which the delayed invoke("later", ...) in the waiting test
  // depends on.
  static void describe(TypeBuilder<Listener>& t) { t.operation("later", &Listener::later); }
  std::vector<std::string> heard;
  // Runs parallel to `heard`: the entry at an index is the frame in which the event at that index
  // came.
  std::vector<long long> frames;
  Vector2 lastDrag;
  int laterCalls = 0;
  void later() { ++laterCalls; }
  void note(const char* what) {
    heard.push_back(what);
    frames.push_back(time().frameCount);
  }
  bool onPointerDown(const PointerEventData&) override {
    note("down");
    return true;
  }
  void onPointerUp(const PointerEventData&) override { note("up"); }
  void onPointerClick(const PointerEventData&) override { note("click"); }
  bool onBeginDrag(const PointerEventData&) override {
    note("begin");
    return true;
  }
  void onDrag(const PointerEventData& e) override {
    note("drag");
    lastDrag = e.position;
  }
  void onEndDrag(const PointerEventData&) override { note("end"); }
};

class EngineHostTest : public ::testing::Test {
 protected:
  // Builds one canvas with a box for each situation the tests need. Positions are centres in
  // canvas units, with (0, 0) in the middle and y upwards.
  EngineHostTest() : loop(frontend), host(loop, &store) {
    // The type is registered before the first Listener is added below.
    registerBehaviour<Listener>();
    log::setStderr(false);
    Engine& e = loop.engine();
    canvas = e.createObject("Canvas");
    canvas->ensureRect();
    canvas->addComponent<Canvas>();
    go = box("Go", {0, 300}, {400, 150});
    clicks = 0;
    go->addComponent<Button>()->onClick.addListener([this] { ++clicks; });
    // Without an Image, and with its text taken out of raycasts, the label is visible but cannot
    // be hit.
    label = box("Label", {0, 600}, {600, 100}, false);
    Text* labelText = label->addComponent<Text>();
    labelText->text = "Hola";
    labelText->raycastTarget = false;
    GameObject* under = box("Under", {0, -300}, {200, 200});
    under->addComponent<Button>();
    // Same centre as Under but larger and created after it, so it lies on top and takes the
    // pointer there.
    box("Cover", {0, -300}, {300, 300});
    GameObject* panel = box("Panel", {300, 0}, {100, 100});
    panel->setActive(false);
    sticker = box("Sticker", {-300, 0}, {100, 100});
    listener = sticker->addComponent<Listener>();
    box("Target", {300, -700}, {100, 100});
    // The canvas reaches 540 units to the right of its centre, while this box begins at 850.
    box("Away", {900, 0}, {100, 100});  // right of the canvas
    name = box("Name", {0, 0}, {400, 100});
    GameObject* nameText = box("NameText", {0, 0}, {400, 100}, false, name);
    auto* field = name->addComponent<InputField>();
    // The field shows its text through a child object, so expectText("Name", ...) has to look
    // below the object it names.
    field->textComponent = nameText->addComponent<Text>();
    // One frame runs before the test body, so the first tap meets a scene that has been through
    // the loop.
    loop.frame();
  }
  // Logging to stderr is a setting of the whole process, so it is turned back on for the tests
  // that follow.
  ~EngineHostTest() override { log::setStderr(true); }

  // Places a box by centre and size, on the canvas unless a parent is given. The Image is what a
  // pointer can hit; pass false for a box that only holds text.
  GameObject* box(const std::string& n, Vector2 centre, Vector2 size, bool image = true,
                  GameObject* parent = nullptr) {
    GameObject* o = loop.engine().createObject(n, parent ? parent : canvas);
    RectSpec spec;
    spec.sizeDelta = size;
    spec.anchoredPosition = centre;
    applyRectSpec(*o, spec);
    if (image) o->addComponent<Image>();
    return o;
  }

  // Half of the 1080 by 1920 canvas in each direction, so a mix-up of window pixels and canvas
  // units shows as a missed target.
  HeadlessFrontend frontend{{540, 960}};
  GameLoop loop;
  MemoryStore store;
  // Declared after the loop and the store it was given, so it is destroyed before them.
  EngineScriptHost host;
  GameObject* canvas = nullptr;
  GameObject* go = nullptr;
  GameObject* label = nullptr;
  GameObject* sticker = nullptr;
  GameObject* name = nullptr;
  Listener* listener = nullptr;
  int clicks = 0;
};

TEST_F(EngineHostTest, TapPressesAndReleasesOnSeparateFrames) {
  EXPECT_TRUE(host.tap("Go").ok);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(host.tap("Sticker").ok);
  ASSERT_EQ(listener->heard, (std::vector<std::string>{"down", "up", "click"}));
  // The release comes exactly one frame after the press.
  EXPECT_EQ(listener->frames[1], listener->frames[0] + 1);
}

TEST_F(EngineHostTest, TapAtGoesWhereAMouseWould) {
  // (0, 300) is Go's centre in canvas units; the window is half the canvas size.
  EXPECT_TRUE(host.tapAt({0, 300}).ok);
  // A bare position names no object that could be absent or covered, so hitting nothing still
  // counts as success. Go keeps its single click.
  EXPECT_TRUE(host.tapAt({0, -900}).ok);  // nothing there: nothing happens
  EXPECT_EQ(clicks, 1);
}

// One refused tap: the name to tap and a piece of the message it must give.
struct TapFailure {
  const char* name;
  const char* found;
};

class EngineHostTapFailure : public EngineHostTest, public ::testing::WithParamInterface<TapFailure> {};

TEST_P(EngineHostTapFailure, SaysWhatItFound) {
  script::Outcome r = host.tap(GetParam().name);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find(GetParam().found), std::string::npos) << r.message;
  // A refused tap must not land on some other object; Go would count the click.
  EXPECT_EQ(clicks, 0);
}

// Each case has its own box in the fixture, except "Nobody", which is absent. The host names the
// reason precisely, so a failed script tells whether the object is missing, hidden, covered,
// untouchable or off the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineHostTapFailure,
    ::testing::Values(TapFailure{"Nobody", "no object named \"Nobody\""},
                      TapFailure{"Panel", "\"Panel\" exists but is hidden"},
                      TapFailure{"Under", "\"Under\" is covered by \"Cover\""},
                      TapFailure{"Label", "nothing at \"Label\"'s centre"},
                      TapFailure{"Away", "\"Away\" is off the screen, at (900, 0)"}));

TEST_F(EngineHostTest, DragRunsTheWholeSequenceToTheTarget) {
  EXPECT_TRUE(host.drag("Sticker", "Target").ok);
  // The shortest full sequence is down, begin, one drag, end and up. The assertion also guards the
  // indexing below.
  ASSERT_GE(listener->heard.size(), 5u);
  EXPECT_EQ(listener->heard.front(), "down");
  EXPECT_EQ(listener->heard[1], "begin");
  // The drag ends before the pointer is released, so "end" is last but one.
  EXPECT_EQ(listener->heard[listener->heard.size() - 2], "end");
  EXPECT_EQ(listener->heard.back(), "up");
  // The last drag event is at Target's centre in canvas units; the half unit allows for rounding
  // on the way through the window.
  EXPECT_NEAR(listener->lastDrag.x, 300, 0.5);
  EXPECT_NEAR(listener->lastDrag.y, -700, 0.5);
  EXPECT_FALSE(host.drag("Sticker", "Nowhere").ok);
  // The far end of a drag is checked like a tap's target and gives the same message.
  EXPECT_EQ(host.drag("Sticker", "Away").message, "\"Away\" is off the screen, at (900, 0)");
}

TEST_F(EngineHostTest, TypingGoesToTheFocusedField) {
  EXPECT_FALSE(host.type("Luna").ok);  // nothing focused yet
  // Tapping the field gives it the focus, which typing needs.
  ASSERT_TRUE(host.tap("Name").ok);
  EXPECT_TRUE(host.type("Luna").ok);
  // Takes one letter off, so "Luna" becomes "Lun". Key names work with a capital or without:
  // "Backspace" here, "enter" below.
  EXPECT_TRUE(host.key("Backspace").ok);
  EXPECT_TRUE(host.expectText("Name", "Lun").ok);
  EXPECT_TRUE(host.key("enter").ok);
  // Enter finishes the typing and lets go of the field.
  EXPECT_EQ(loop.events().focused(), nullptr);
  script::Outcome bad = host.key("hyperspace");
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.message.find("unknown key \"hyperspace\""), std::string::npos);
}

TEST_F(EngineHostTest, F11FillsTheScreenAndGivesTheWindowBack) {
  ASSERT_FALSE(frontend.fullscreen());
  ASSERT_TRUE(host.key("f11").ok);
  EXPECT_TRUE(frontend.fullscreen());
  ASSERT_TRUE(host.key("F11").ok);
  EXPECT_FALSE(frontend.fullscreen());
  // The window is no longer full screen here, so a key wrongly taken for F11 would fill it again.
  ASSERT_TRUE(host.key("ctrl+f11").ok);
  EXPECT_FALSE(frontend.fullscreen()) << "only F11 alone is the window's key";
}

TEST_F(EngineHostTest, ExpectationsReportWhatTheyFound) {
  EXPECT_TRUE(host.expectText("Label", "Hola").ok);
  script::Outcome wrong = host.expectText("Label", "Adios");
  EXPECT_FALSE(wrong.ok);
  EXPECT_EQ(wrong.message, "found text \"Hola\"");
  EXPECT_FALSE(host.expectText("Go", "x").ok);  // no text there

  EXPECT_TRUE(host.expectShown("Go", true).ok);
  // A slash gives a path through the tree, here from parent to child.
  EXPECT_TRUE(host.expectShown("Canvas/Go", true).ok);
  EXPECT_TRUE(host.expectShown("Panel", false).ok);
  EXPECT_EQ(host.expectShown("Panel", true).message, "\"Panel\" exists but is hidden");
  EXPECT_EQ(host.expectShown("Go", false).message, "\"Go\" is shown");
  // An absent object gets a message of its own, so a misspelt name can be told from a hidden
  // object.
  EXPECT_EQ(host.expectShown("Ghost", false).message, "no object named \"Ghost\"");
}

TEST_F(EngineHostTest, ExpectKeyReadsTheStore) {
  store.setInt("Monedas", 150);
  store.setText("Mundo", "PastelGoth");
  // The script gives its values as text, so the stored number 150 is compared as "150".
  EXPECT_TRUE(host.expectKey("Monedas", "150").ok);
  EXPECT_TRUE(host.expectKey("Mundo", "PastelGoth").ok);
  EXPECT_EQ(host.expectKey("Monedas", "10").message, "stored \"Monedas\" is \"150\"");
  EXPECT_EQ(host.expectKey("Nada", "1").message, "no stored key \"Nada\"");
}

TEST_F(EngineHostTest, WaitAdvancesGameTime) {
  listener->invoke("later", 0.5f);
  // The call is due after 0.5 s. The two waits add up to 0.52 s, which leaves a little room for
  // the length of a frame.
  host.wait(0.4);
  EXPECT_EQ(listener->laterCalls, 0);
  host.wait(0.12);
  EXPECT_EQ(listener->laterCalls, 1);
  long long before = loop.engine().time().frameCount;
  host.frames(3);
  // Unlike wait(), frames() counts frames and not seconds, so the result is exact.
  EXPECT_EQ(loop.engine().time().frameCount, before + 3);
}

TEST_F(EngineHostTest, DumpShowsTheActiveTree) {
  std::string tree = host.dump();
  // The first two numbers are the lower left corner, not the centre: half of 1080 by 1920 gives
  // -540 and -960.
  EXPECT_NE(tree.find("Canvas [-540, -960, 1080 x 1920]"), std::string::npos) << tree;
  // Centre (0, 600) and size 600 by 100 put the corner at (-300, 550). The two leading spaces show
  // that it is a child of the canvas.
  EXPECT_NE(tree.find("  Label [-300, 550, 600 x 100] \"Hola\""), std::string::npos) << tree;
  EXPECT_NE(tree.find("  Sticker [-350, -50, 100 x 100] Listener"), std::string::npos) << tree;
  // Hidden objects are left out altogether, not marked.
  EXPECT_EQ(tree.find("Panel"), std::string::npos) << tree;
  // A world object shows where it is and the picture it draws.
  GameObject* ball = loop.engine().createObject("Bola");
  ball->setPosition({1.5f, -2, 0});
  ball->addComponent<SpriteRenderer>()->sprite = Resources::placeholder("bola_3");
  tree = host.dump();
  EXPECT_NE(tree.find("Bola @(1.5, -2) picture \"bola_3\""), std::string::npos) << tree;
}

TEST_F(EngineHostTest, HeadlessScreenshotIsSkippedWithANote) {
  script::Outcome r = host.screenshot("shot.png");
  // Success, so a script that takes pictures also runs through without a renderer; the note tells
  // that none was written.
  EXPECT_TRUE(r.ok);
  EXPECT_NE(r.message.find("no renderer"), std::string::npos);
}

TEST_F(EngineHostTest, ScriptFailureNamesItsLine) {
  std::ostringstream out, err;
  std::string text = "tap Go\n# a comment\n\nexpect-text Label Adios\ntap Go\n";
  int code = script::run(script::parse(text), "play.script", host, out, err);
  EXPECT_EQ(code, 1);
  // The failing command is repeated after the file and line, with the host's own message indented
  // beneath it.
  EXPECT_EQ(err.str(), "play.script:4: expect-text Label Adios\n  found text \"Hola\"\n");
  EXPECT_EQ(clicks, 1);  // the run stopped at line 4
}

}  // namespace
}  // namespace lf
