// Animator: triggers lead to states, built-in clips move scale, alpha and
// position, callbacks fire on enter and end, and the pose is whole again
// when the object is shown the next time.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf {
namespace {

using Names = std::vector<std::string>;

// Gives each test its own engine and one list of events. Panels made by panel() write "enter x"
// and "end x" into that list, so a test can check the order of callbacks as well as their number.
class Animation : public ::testing::Test {
 protected:
  void SetUp() override { log::setStderr(false); }
  void TearDown() override { log::setStderr(true); }

  // An interface panel with the ready-made panel states.
  Animator* panel(const std::string& preset = "panel") {
    GameObject* o = nullptr;
    Animator* a = nullptr;
    {
      // The scope keeps the panel from starting while it is put together. The preset and both
      // listeners must be in place first, or the "enter open" of the entry state would be missed.
      Engine::BuildScope build(engine);
      o = engine.createObject("Panel");
      o->ensureRect().anchoredPosition = {10, 20};
      a = o->addComponent<Animator>();
      a->preset = preset;
      a->stateEntered.add([this](const std::string& s) { events.push_back("enter " + s); });
      a->stateEnded.add([this](const std::string& s) { events.push_back("end " + s); });
    }
    return a;
  }
  void run(float seconds, float dt = 0.02f) {
    // The small margin absorbs float drift in t, so 0.3 seconds at 0.02 runs 15 frames and not 16.
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine.frame(dt);
  }

  Engine engine;
  Names events;
};

TEST_F(Animation, PanelPopsOpenWhenShownAndClosesOnTrigger) {
  Animator* a = panel();
  GameObject& o = a->gameObject();
  EXPECT_EQ(a->currentState(), "open");
  EXPECT_EQ(o.localScale().x, 0) << "a pop starts from nothing";
  float peak = 0;
  // Twenty frames make 0.4 seconds, enough for the pop to end. The peak is kept along the way
  // because the final scale of 1 no longer shows the overshoot.
  for (int i = 0; i < 20; ++i) {
    engine.frame(0.02f);
    peak = std::max(peak, o.localScale().x);
  }
  EXPECT_GT(peak, 1.05f) << "it overshoots";
  EXPECT_EQ(o.localScale(), (Vector3{1, 1, 1})) << "and settles exactly";
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(events, (Names{"enter open", "end open"}));

  a->setTrigger("isClose");
  EXPECT_EQ(a->lastTrigger(), "isClose");
  EXPECT_EQ(a->currentState(), "close");
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->stateLength("close"), 0.3f);
  run(0.3f);
  EXPECT_EQ(o.localScale().x, 0);
  auto* group = o.getComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr) << "interface objects fade through a canvas group";
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(events.back(), "end close");

  // Hidden and shown again: whole, and opening afresh.
  o.setActive(false);
  // The close left scale and alpha at 0. Hiding the object puts both back, so the next showing
  // does not start from the closed pose.
  EXPECT_EQ(o.localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(group->alpha, 1);
  events.clear();
  o.setActive(true);
  EXPECT_EQ(events, (Names{"enter open"}));
  run(0.3f);
  EXPECT_EQ(o.localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(group->alpha, 1);
}

// A panel reopened while its close is still on screen (a quick second
// press): the pop shows it again instead of growing it while transparent.
TEST_F(Animation, ReopeningAfterACloseWhileShownIsVisibleAgain) {
  Animator* a = panel();
  GameObject& o = a->gameObject();
  run(0.3f);
  a->setTrigger("isClose");
  run(0.3f);
  ASSERT_EQ(o.getComponent<CanvasGroup>()->alpha, 0);
  // The object is not hidden in between, so play itself has to restore the alpha; it is checked
  // before any frame runs.
  ASSERT_TRUE(a->play("open"));
  EXPECT_EQ(o.getComponent<CanvasGroup>()->alpha, 1);
  run(0.3f);
  EXPECT_EQ(o.localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(o.getComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(Animation, UnknownTriggersAreRememberedAndDoNothing) {
  Animator* a = panel();
  run(0.3f);
  // The panel preset has no transition for this trigger, so only lastTrigger changes and the
  // finished "open" stays current.
  a->setTrigger("isOpen");
  EXPECT_EQ(a->lastTrigger(), "isOpen");
  EXPECT_EQ(a->currentState(), "open");
  EXPECT_FALSE(a->isPlaying());
  log::Capture capture;
  EXPECT_FALSE(a->play("missing"));
  EXPECT_TRUE(capture.contains("missing"));
}

TEST_F(Animation, StatesChainAndSlideOnTheRectangle) {
  Animator* a = panel("");
  AnimatorState in;
  in.name = "in";
  in.clip = ClipKind::SlideIn;
  in.length = 0.2f;
  in.offset = {0, -500};
  in.next = "wiggle";
  AnimatorState wiggle;
  wiggle.name = "wiggle";
  wiggle.clip = ClipKind::Shake;
  wiggle.length = 0.2f;
  a->states = {in, wiggle};
  GameObject& o = a->gameObject();
  ASSERT_TRUE(a->play("in"));
  // The slide starts at rest plus offset, {10, 20} + {0, -500} = {10, -480}, and play applies that
  // pose without waiting for a frame.
  EXPECT_EQ(o.rect()->anchoredPosition, (Vector2{10, -480}));
  engine.frame(0.1f);
  float mid = o.rect()->anchoredPosition.y;
  EXPECT_GT(mid, -480);
  EXPECT_LT(mid, 20);
  // This second 0.1 completes the 0.2 length. The follow-up state is entered in the same frame,
  // after the end of "in" has been reported.
  engine.frame(0.1f);
  EXPECT_EQ(a->currentState(), "wiggle");
  EXPECT_EQ(events, (Names{"enter in", "end in", "enter wiggle"}));
  bool movedSideways = false;
  // Ten frames of 0.02 cover the whole shake. It moves x only, and must finish exactly on the rest
  // position, not on the last swing.
  for (int i = 0; i < 10; ++i) {
    engine.frame(0.02f);
    if (o.rect()->anchoredPosition.x != 10) movedSideways = true;
    EXPECT_EQ(o.rect()->anchoredPosition.y, 20);
  }
  EXPECT_TRUE(movedSideways);
  EXPECT_EQ(o.rect()->anchoredPosition, (Vector2{10, 20}));
  EXPECT_EQ(events.back(), "end wiggle");

  // Moves made by game code between animations become the new rest.
  o.rect()->anchoredPosition = {100, 100};
  // The shake has to return to the position it found here, {100, 100}; the older rest of {10, 20}
  // would pull the object back.
  a->play("wiggle");
  run(0.2f);
  EXPECT_EQ(o.rect()->anchoredPosition, (Vector2{100, 100}));
}

TEST_F(Animation, WorldPicturesFadeThroughTheirColourAndSlideInWorldUnits) {
  GameObject* bubble = engine.createObject("Burbuja");
  bubble->setLocalPosition({2, 3, 0});
  auto* picture = bubble->addComponent<SpriteRenderer>();
  picture->color = {1, 0.5f, 0.5f, 0.8f};
  auto* a = bubble->addComponent<Animator>();
  AnimatorState pop;
  pop.name = "reventar";
  pop.clip = ClipKind::FadeOut;
  pop.length = 0.2f;
  AnimatorState drop;
  drop.name = "caer";
  drop.clip = ClipKind::SlideOut;
  drop.length = 0.2f;
  drop.offset = {0, -4};
  a->states = {pop, drop};
  // Triggers reach states only through this table, so it is needed even where both carry the same
  // name.
  a->transitions = {{"reventar", "reventar"}, {"caer", "caer"}};
  a->setTrigger("reventar");
  engine.frame(0.1f);
  // The fade scales the picture's own alpha: half of 0.8 is 0.4. Fading from 1 would give 0.5
  // here.
  EXPECT_NEAR(picture->color.a, 0.4f, 1e-5f) << "halfway from its own alpha";
  engine.frame(0.1f);
  EXPECT_EQ(picture->color.a, 0);
  EXPECT_EQ(picture->color.r, 1) << "only alpha changes";
  // This object has no rectangle, so the fade works on the sprite's colour and adds no canvas
  // group.
  EXPECT_EQ(bubble->getComponent<CanvasGroup>(), nullptr);
  a->setTrigger("caer");
  engine.frame(0.2f);
  // A slide out ends at rest plus offset, so y goes from 3 to 3 - 4 = -1, while a slide in starts
  // there.
  EXPECT_EQ(bubble->localPosition(), (Vector3{2, -1, 0}));
}

TEST_F(Animation, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
  Animator* scaled = panel("fade");
  Animator* unscaled = panel("fade");
  unscaled->unscaledTime = true;
  // With a time scale of 0 the scaled animator gets no time and stays on its first pose, alpha 0.
  // The other one counts real frame time and finishes.
  engine.time().timeScale = 0;
  run(0.3f);
  EXPECT_TRUE(scaled->isPlaying());
  EXPECT_FALSE(unscaled->isPlaying());
  EXPECT_EQ(unscaled->gameObject().getComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(scaled->gameObject().getComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(Animation, CopiesKeepTheStatesButNotTheListeners) {
  GameObject* templ = engine.createTemplate("T");
  templ->ensureRect();
  auto* a = templ->addComponent<Animator>();
  a->preset = "panel";
  int calls = 0;
  a->stateEntered.add([&](const std::string&) { ++calls; });
  GameObject* copy = engine.instantiate(*templ);
  auto* ca = copy->getComponent<Animator>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->currentState(), "open");
  // Zero calls show that the listener did not travel with the copy, although the copy did enter
  // "open". The two states come from the preset.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ca->states.size(), 2u);
}

// One piece of scene data and a fragment its error message must contain.
struct StateText {
  const char* json;
  const char* error;  // empty: accepted
};

class AnimatorData : public ::testing::TestWithParam<StateText> {};

TEST_P(AnimatorData, StatesReadFromSceneData) {
  const StateText& c = GetParam();
  const FieldInfo* field = Animator::staticType().findField("states");
  ASSERT_NE(field, nullptr);
  Animator a;
  // set returns the error text, which is empty on success. Going through the field found by name
  // tests the reading of scene data without loading a scene.
  std::string err = field->set(a, nlohmann::json::parse(c.json), FieldContext{});
  if (std::string(c.error).empty()) {
    EXPECT_EQ(err, "") << c.json;
  } else {
    EXPECT_NE(err.find(c.error), std::string::npos) << c.json << " gave: " << err;
    // A list is taken whole or not at all: in the case with a valid pop followed by 3, the pop
    // must not remain either.
    EXPECT_TRUE(a.states.empty()) << "nothing is half-set";
  }
}

// Items are counted from zero, so the stray 3 in second place is reported as "item 1". The
// loopWhile cases differ only in "loop": a flag can hold a state only if that state loops.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorData,
    ::testing::Values(StateText{R"([{"name": "open", "clip": "pop", "length": 0.4, "amount": 0.2}])", ""},
                      StateText{R"([{"name": "away", "clip": "slideOut", "offset": [0, 900], "next": "gone"}])", ""},
                      StateText{R"([{"name": "x", "clip": "spin"}])", "unknown clip"},
                      StateText{R"([{"clip": "pop"}])", "needs a \"name\""},
                      StateText{R"([{"name": "x", "clip": "pop", "length": -1}])", "negative"},
                      StateText{R"([{"name": "x", "clip": "pop", "speed": 2}])", "unknown key"},
                      StateText{R"([{"name": "b", "clip": "pulse", "loop": true, "loopWhile": "C"}])", ""},
                      StateText{R"([{"name": "b", "clip": "pulse", "loopWhile": "C"}])", "needs \"loop\""},
                      StateText{R"([{"name": "x", "clip": "pop"}, 3])", "item 1"},
                      StateText{R"({"name": "x"})", "expected a list"}));

// A looping state held by a flag: off puts the object back at rest and keeps
// it there (nothing plays), on starts the loop again from its beginning.
TEST_F(Animation, AFlagStopsAndResumesALoop) {
  GameObject* wings = nullptr;
  Animator* a = nullptr;
  {
    // States, entry state and flags are all set inside the scope, so the loop finds its flag
    // already on when the object starts.
    Engine::BuildScope build(engine);
    wings = engine.createObject("alas");
    wings->setLocalScale({2, 2, 2});
    a = wings->addComponent<Animator>();
    AnimatorState flap;
    flap.name = "flap";
    flap.clip = ClipKind::Pulse;
    flap.length = 1;
    flap.loop = true;
    flap.loopWhile = "Cicloo";
    flap.amount = 0.5f;
    a->states = {flap};
    a->entryState = "flap";
    a->flagsOn = {"Cicloo"};
  }
  run(0.5f);
  // Halfway through the one-second pulse the scale is well above its rest of 2. The pulse grows
  // from the object's own scale, not from 1.
  EXPECT_GT(wings->localScale().x, 2.5f) << "the loop runs while its flag is on";
  EXPECT_TRUE(a->isPlaying());

  a->setFlag("Cicloo", false);
  EXPECT_FALSE(a->flag("Cicloo"));
  // One frame is enough to drop the pulse and return to rest, wherever in the loop the flag went
  // off.
  engine.frame(0.02f);
  EXPECT_EQ(wings->localScale(), (Vector3{2, 2, 2})) << "held at rest";
  EXPECT_FALSE(a->isPlaying());
  run(0.4f);
  EXPECT_EQ(wings->localScale(), (Vector3{2, 2, 2}));

  a->setFlag("Cicloo", true);
  a->setFlag("Cicloo", true);  // twice is once
  EXPECT_EQ(a->flagsOn, (Names{"Cicloo"}));
  run(0.5f);
  EXPECT_GT(wings->localScale().x, 2.5f) << "the loop starts again";
  // The flag holds or releases the loop within its state; no trigger or play call is needed to
  // resume.
  EXPECT_EQ(a->currentState(), "flap");
}

TEST_F(Animation, BoundOperationsRunOnEnterAndEnd) {
  test::registerTestBehaviours();
  // The recorder sits on another object than the animator, so "Recorder.ping" finds its target by
  // type name and not on the panel itself.
  auto* target = engine.createObject("introScript")->addComponent<test::Recorder>();
  Animator* a = panel("");
  const FieldInfo* field = Animator::staticType().findField("states");
  ASSERT_EQ(field->set(*a, nlohmann::json::parse(R"([
      {"name": "intro", "clip": "fadeIn", "length": 0.1, "onEnter": ["Recorder.ping"], "onEnd": ["Recorder.ping", "Recorder.ocultar"]}
    ])"), FieldContext{}), "");
  a->play("intro");
  // onEnter runs inside play, before any frame. The second ping comes from onEnd, once the 0.1
  // seconds are over.
  EXPECT_EQ(target->pings, 1);
  run(0.1f);
  EXPECT_EQ(target->pings, 2);
  EXPECT_FALSE(target->gameObject().activeSelf()) << "ocultar ran at the end";

  // Copies keep the bindings.
  GameObject* copy = engine.instantiate(a->gameObject());
  ASSERT_EQ(copy->getComponent<Animator>()->states.at(0).onEnd.size(), 2u);

  // Refused in turn: a type without an operation, an unknown type, an unknown operation, an
  // operation that cannot be bound this way, and a bare string in place of a list.
  for (const char* bad : {R"([{"name": "x", "onEnd": ["Recorder"]}])", R"([{"name": "x", "onEnd": ["Nobody.ping"]}])",
                          R"([{"name": "x", "onEnd": ["Recorder.fly"]}])", R"([{"name": "x", "onEnd": ["Recorder.setNumber"]}])",
                          R"([{"name": "x", "onEnd": "Recorder.ping"}])"})
    EXPECT_NE(field->set(*a, nlohmann::json::parse(bad), FieldContext{}), "") << bad;
}

TEST(AnimatorTransitions, ReadFromSceneData) {
  const FieldInfo* field = Animator::staticType().findField("transitions");
  ASSERT_NE(field, nullptr);
  Animator a;
  EXPECT_EQ(field->set(a, nlohmann::json::parse(R"([{"trigger": "isClose", "state": "close"}])"), {}), "");
  ASSERT_EQ(a.transitions.size(), 1u);
  EXPECT_EQ(a.transitions[0].state, "close");
  // A transition needs both trigger and state, and the next line shows that an extra key is
  // refused too.
  EXPECT_NE(field->set(a, nlohmann::json::parse(R"([{"trigger": "isClose"}])"), {}), "");
  EXPECT_NE(field->set(a, nlohmann::json::parse(R"([{"trigger": "a", "state": "b", "when": 1}])"), {}), "");
  // The short form: trigger to state.
  EXPECT_EQ(field->set(a, nlohmann::json::parse(R"({"isClose": "close", "Gift": "gift"})"), {}), "");
  // Setting the field replaces the list: the earlier entry is gone, otherwise there would be
  // three.
  ASSERT_EQ(a.transitions.size(), 2u);
  // The JSON object keeps its keys sorted, and capitals sort before small letters. "Gift"
  // therefore comes first and "isClose" lands at index 1, although it was written first.
  EXPECT_EQ(a.transitions[1].trigger, "isClose");
  EXPECT_NE(field->set(a, nlohmann::json::parse(R"({"isClose": 3})"), {}), "");
  EXPECT_NE(field->set(a, nlohmann::json::parse(R"("isClose")"), {}), "");
  EXPECT_EQ(a.transitions.size(), 2u) << "a bad value changes nothing";
}

}  // namespace
}  // namespace lf
