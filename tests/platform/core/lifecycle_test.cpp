// Lifecycle of behaviours across instantiate, scene loads, activation and
// destruction; delayed calls; fixed steps; single instances.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf::test {
namespace {

using Lines = std::vector<std::string>;

// Runs a real Engine frame by frame and checks the order in which behaviours wake, start, update,
// draw and go. Recorder components write lines such as "a:awake" to a shared journal, which the
// tests compare with the expected sequence, clearing it between phases. Control comes from
// engine.frame(dt), scene loads and flushDestroyed(); several tests add small local behaviours
// that act from inside a step, since spawning, destroying or loading there follows different
// timing than doing so between frames. The journal outlives a single test, so SetUp must clear it.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestBehaviours();
    journal().clear();
    log::setStderr(false);
  }
  void TearDown() override { log::setStderr(true); }

  // Outside a build scope or scene builder the object wakes inside addComponent, before logUpdates
  // is set. That is harmless, because the flag matters just for updates.
  GameObject* make(const std::string& name, GameObject* parent = nullptr, bool logUpdates = false) {
    GameObject* o = engine.createObject(name, parent);
    o->addComponent<Recorder>()->logUpdates = logUpdates;
    return o;
  }
  Engine engine;
};

// Drawing only reads the tree: what settles the frame runs before it, and a
// change made while drawing is reported (once).
TEST_F(Lifecycle, TheTreeSettlesBeforeDrawingAndDrawingChangesNothing) {
  GameObject* badge = engine.createObject("Badge");
  std::vector<std::string> order;
  // Moving the badge here is allowed: the settle handler runs before drawing, and the log must
  // stay empty afterwards.
  engine.setSettleHandler([&] {
    order.push_back("settle");
    badge->setLocalPosition({1, 2, 0});
  });
  engine.setDrawHandler([&] {
    // drawing() is true just while the draw handler runs, so the expected "draw" also checks the
    // flag.
    order.push_back(engine.drawing() ? "draw" : "draw outside drawing");
  });
  log::Capture logged;
  engine.frame(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"settle", "draw"}));
  EXPECT_TRUE(logged.lines().empty());
  EXPECT_FALSE(engine.drawing());

  // Hides and shows the object again within one draw, so its state ends unchanged; the change is
  // reported all the same.
  engine.setDrawHandler([&] {
    badge->setActive(false);
    badge->setActive(true);
  });
  engine.frame(0.02f);
  engine.frame(0.02f);
  // Two frames with two changes each give a single line, so a handler that does this each frame
  // cannot flood the log.
  ASSERT_EQ(logged.lines().size(), 1u);
  EXPECT_NE(logged.lines()[0].find("\"Badge\" changed while the frame was drawn"), std::string::npos)
      << logged.lines()[0];
  // The engine is a fixture member and outlives this body, while the handlers capture its locals
  // by reference; they are removed before those locals go.
  engine.setSettleHandler({});
  engine.setDrawHandler({});
}

TEST_F(Lifecycle, SceneLoadWakesInSceneOrderThenStartsBeforeTheFirstUpdate) {
  engine.scenes().add(0, "main", [this](Engine& e) {
    GameObject* a = make("a", nullptr, true);
    make("a1", a, true);
    make("b", nullptr, true);
    // Nothing wakes while the scene is being built.
    EXPECT_TRUE(journal().lines.empty());
    (void)e;
  });
  ASSERT_TRUE(engine.scenes().loadNow(0));
  // Parents come before children and siblings keep creation order. Each object gets its awake and
  // enable together before the next one wakes.
  EXPECT_EQ(journal().lines, (Lines{"a:awake", "a:enable", "a1:awake", "a1:enable", "b:awake", "b:enable"}));
  journal().clear();
  engine.frame(0.01f);
  // Each phase passes over the whole scene before the next begins: no update runs until the last
  // start is done, and no late update until the last update is done.
  EXPECT_EQ(journal().lines, (Lines{"a:start", "a1:start", "b:start", "a:update", "a1:update", "b:update",
                                    "a:late", "a1:late", "b:late"}));
  journal().clear();
  engine.frame(0.01f);
  EXPECT_TRUE(journal().whoDid("start").empty());
}

TEST_F(Lifecycle, InstantiatedDuringUpdateWakesAtOnceAndStartsNextFrame) {
  struct Spawner : Behaviour {
    LF_BEHAVIOUR(Spawner)
   public:
    const GameObject* original = nullptr;
    void update() override {
      if (original) {
        // The copy wakes inside this call, so "spawned" is written after its awake and enable
        // lines.
        engine().instantiate(*original);
        journal().add("spawner", "spawned");
        // Cleared so that the next frame does not spawn a second copy.
        original = nullptr;
      }
    }
  };
  GameObject* templ = engine.createTemplate("copy");
  templ->addComponent<Recorder>()->logUpdates = true;
  engine.frame(0.01f);
  EXPECT_TRUE(journal().lines.empty()) << "a template never runs";

  engine.createObject("spawner")->addComponent<Spawner>()->original = templ;
  engine.frame(0.01f);
  // No start or update of the copy yet: objects made during the update phase join from the next
  // frame.
  EXPECT_EQ(journal().lines, (Lines{"copy:awake", "copy:enable", "spawner:spawned"}));
  journal().clear();
  engine.frame(0.01f);
  EXPECT_EQ(journal().lines, (Lines{"copy:start", "copy:update", "copy:late"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitUntilShownAndStartOnlyOnce) {
  GameObject* panel = nullptr;
  {
    // Holds back waking until the block ends. Without it panel would wake in make(), before
    // setActive(false) could hide it.
    Engine::BuildScope build(engine);
    panel = make("panel");
    panel->setActive(false);
    make("child", panel);
  }
  EXPECT_TRUE(journal().lines.empty()) << "hidden objects are not woken";
  panel->setActive(true);
  // Showing the parent wakes the child too, since the child was kept asleep only by its hidden
  // parent.
  EXPECT_EQ(journal().lines, (Lines{"panel:awake", "panel:enable", "child:awake", "child:enable"}));
  engine.frame(0.01f);
  // Hiding and showing adds a disable and a second enable, but awake and start belong to the
  // object's whole life and stay at one each.
  panel->setActive(false);
  panel->setActive(true);
  engine.frame(0.01f);
  EXPECT_EQ(journal().whoDid("start"), (Lines{"panel", "child"}));
  EXPECT_EQ(journal().whoDid("awake"), (Lines{"panel", "child"}));
  EXPECT_EQ(journal().whoDid("disable"), (Lines{"panel", "child"}));
  EXPECT_EQ(journal().whoDid("enable"), (Lines{"panel", "child", "panel", "child"}));

  // A disabled component stops updating but its object stays.
  journal().clear();
  auto* r = panel->getComponent<Recorder>();
  r->logUpdates = true;
  r->setEnabled(false);
  engine.frame(0.01f);
  // Updates are being logged by now, so the lack of an update line shows that the disabled
  // component was skipped.
  EXPECT_EQ(journal().lines, (Lines{"panel:disable"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameWithChildren) {
  struct Killer : Behaviour {
    LF_BEHAVIOUR(Killer)
   public:
    GameObject* victim = nullptr;
    bool stillThere = false;
    void update() override {
      if (!victim) return;
      engine().destroy(victim);
      // destroy() just marks the object: for the rest of the update it can still be found, and
      // isDestroying() tells it apart.
      stillThere = engine().find("victim") == victim && victim->isDestroying();
      // Dropped because the object is gone by the end of this frame and the pointer would dangle.
      victim = nullptr;
    }
  };
  GameObject* victim = make("victim", nullptr, true);
  GameObject* child = make("child", victim, true);
  // A Ref turns empty when its object is destroyed, so it can be tested afterwards, which a raw
  // pointer cannot.
  Ref<GameObject> victimRef(victim), childRef(child);
  auto* killer = engine.createObject("killer")->addComponent<Killer>();
  killer->victim = victim;
  bool drawnWithVictim = true;
  // Looks from inside the draw step: the victim has to be removed between the update and drawing.
  engine.setDrawHandler([&] { drawnWithVictim = engine.find("victim") != nullptr; });
  engine.frame(0.01f);
  EXPECT_FALSE(drawnWithVictim) << "a destroyed object is not drawn in its last frame";
  engine.setDrawHandler(nullptr);
  EXPECT_TRUE(killer->stillThere) << "the object lives until the frame ends";
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  // The child was not destroyed by name; it goes with its parent, and the parent is reported
  // first.
  EXPECT_EQ(journal().whoDid("destroy"), (Lines{"victim", "child"}));
  EXPECT_EQ(journal().whoDid("disable"), (Lines{"victim", "child"}));
  // Later lines of the victim's frame still ran: its update came before the killer's.
  EXPECT_EQ(engine.find("victim"), nullptr);

  // Outside a frame, a destroy waits for the next frame's end as well.
  GameObject* late = make("late");
  engine.destroy(late);
  EXPECT_EQ(engine.find("late"), late);
  engine.frame(0.01f);
  EXPECT_EQ(engine.find("late"), nullptr);

  // A delayed destroy counts game time.
  Ref<GameObject> timed(make("timed"));
  // Frames of 0.02 s bring the clock to 0.04 s after two, still short of 0.05 s, and to 0.06 s on
  // the third, when the object goes.
  engine.destroy(timed.get(), 0.05f);
  engine.frame(0.02f);
  engine.frame(0.02f);
  EXPECT_TRUE(timed);
  engine.frame(0.02f);
  EXPECT_FALSE(timed);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObject) {
  GameObject* o = make("holder");
  auto* r = o->getComponent<Recorder>();
  Ref<Recorder> ref(r);
  // The overload for a component removes just that component; the object named "holder" must still
  // be found.
  engine.destroy(r);
  engine.frame(0.01f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine.find("holder"), o);
  EXPECT_EQ(journal().whoDid("destroy"), (Lines{"holder"}));
}

TEST_F(Lifecycle, DelayedCallsRunOnGameTimeByName) {
  auto* r = make("panel")->getComponent<Recorder>();
  // Due at 0.05 s, so it is still waiting after two frames (0.04 s) and runs in the third (0.06
  // s), which matches the 60 in the journal line below.
  r->invoke("ping", 0.05f);
  r->invokeRepeating("setNumber", 0, 1);  // takes an argument: refused
  EXPECT_FALSE(r->isInvoking("setNumber"));
  EXPECT_TRUE(r->isInvoking("ping"));
  EXPECT_TRUE(r->isInvoking());
  for (int i = 0; i < 2; ++i) engine.frame(0.02f);
  EXPECT_EQ(r->pings, 0);
  engine.frame(0.02f);
  EXPECT_EQ(r->pings, 1);
  EXPECT_FALSE(r->isInvoking("ping"));
  EXPECT_EQ(journal().matching("ping@"), (Lines{"panel:ping@60"}));

  // Repeating: first after the delay, then at the rate, until cancelled by name.
  journal().clear();
  // Due at 0.1, 0.3 and 0.5 s after this point; the next would be at 0.7 s, beyond the 0.6 s that
  // the loop covers, so the count is 3.
  r->invokeRepeating("ping", 0.1f, 0.2f);
  for (int i = 0; i < 30; ++i) engine.frame(0.02f);  // 0.6 s
  EXPECT_EQ(journal().matching("ping@").size(), 3u);
  r->cancelInvoke("ping");
  for (int i = 0; i < 30; ++i) engine.frame(0.02f);
  EXPECT_EQ(journal().matching("ping@").size(), 3u);

  // Paused game time holds delayed calls.
  r->invoke("ping", 0.01f);
  // With a scale of 0 the ten frames add no game time, so a call due in 0.01 s stays pending.
  engine.time().timeScale = 0;
  for (int i = 0; i < 10; ++i) engine.frame(0.02f);
  EXPECT_TRUE(r->isInvoking("ping"));
  engine.time().timeScale = 1;
  engine.frame(0.02f);
  EXPECT_FALSE(r->isInvoking("ping"));

  // An unknown operation is logged, not scheduled.
  log::Capture capture;
  r->invoke("noSuchThing", 0.1f);
  // Without a name, isInvoking() asks about any pending call, so this also shows that nothing is
  // left from the steps above.
  EXPECT_FALSE(r->isInvoking());
  EXPECT_TRUE(capture.contains("noSuchThing"));
}

TEST_F(Lifecycle, DelayedCallsDueTogetherRunInOrderAndNewOnesWaitForTheNextFrame) {
  struct Chain : Behaviour {
    LF_BEHAVIOUR(Chain)
   public:
    static void describe(TypeBuilder<Chain>& t) {
      t.operation("a", &Chain::a).operation("b", &Chain::b).operation("again", &Chain::again);
    }
    std::vector<std::string> calls;
    void a() { calls.push_back("a@" + std::to_string(time().frameCount)); }
    void b() { calls.push_back("b@" + std::to_string(time().frameCount)); }
    // Schedules itself with no delay: must not spin within one frame.
    void again() {
      calls.push_back("again@" + std::to_string(time().frameCount));
      invoke("again", 0);
    }
  };
  auto* c = engine.createObject("chain")->addComponent<Chain>();
  // Scheduled before "a" but due later. Both fall within the first 0.02 s frame, and the order of
  // running follows the due time, not the order of scheduling.
  c->invoke("b", 0.02f);
  c->invoke("a", 0.01f);
  c->invoke("again", 0);
  engine.frame(0.02f);
  engine.frame(0.02f);
  // "again" has no delay and so comes first. The call it schedules for itself waits for frame 2,
  // although it is already due.
  EXPECT_EQ(c->calls, (Lines{"again@1", "a@1", "b@1", "again@2"}));
}

TEST_F(Lifecycle, DelayedCallsGoWithTheirObject) {
  GameObject* o = make("panel");
  auto* r = o->getComponent<Recorder>();
  r->invoke("ocultar", 0.5f);
  r->invokeRepeating("ping", 0, 0.1f);
  engine.frame(0.02f);
  engine.destroy(o);
  engine.frame(0.02f);
  // Both calls, the one still waiting and the repeating one, leave the queue with their owner.
  EXPECT_EQ(engine.invokes().size(), 0u);
  // 40 frames of 0.02 s make 0.8 s, well past the 0.5 s at which "ocultar" would have run.
  for (int i = 0; i < 40; ++i) engine.frame(0.02f);
  EXPECT_TRUE(journal().matching("ocultar").empty());

  // Hiding the object does not cancel: a hidden panel's call still runs.
  GameObject* p = make("hidden");
  auto* h = p->getComponent<Recorder>();
  h->invoke("ping", 0.04f);
  p->setActive(false);
  for (int i = 0; i < 3; ++i) engine.frame(0.02f);
  EXPECT_EQ(h->pings, 1);
}

TEST_F(Lifecycle, EndOfFrameWaitsRunAfterTheFrameAndSkipDestroyedOwners) {
  GameObject* a = make("a", nullptr, true);
  GameObject* b = make("b");
  a->getComponent<Recorder>()->waitForEndOfFrame([] { journal().add("a", "eof"); });
  b->getComponent<Recorder>()->waitForEndOfFrame([] { journal().add("b", "eof"); });
  // Marked before the frame begins, so b is gone by the time the waits run and its callback must
  // be dropped.
  engine.destroy(b);
  bool drawn = false;
  engine.setDrawHandler([&] {
    drawn = true;
    journal().add("renderer", "draw");
  });
  engine.frame(0.01f);
  EXPECT_TRUE(drawn);
  EXPECT_EQ(journal().matching("eof"), (Lines{"a:eof"}));
  // Order within the frame: update, late, draw, then the waits.
  auto& l = journal().lines;
  // Gives the index of the line, or the size of the journal when the line is absent; the checks
  // above have already shown that the draw and the wait took place.
  auto pos = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
  EXPECT_LT(pos("a:late"), pos("renderer:draw"));
  EXPECT_LT(pos("renderer:draw"), pos("a:eof"));
}

// One frame length and time scale with the number of fixed steps that a single frame must then
// run.
struct StepCase {
  float dt;
  float timeScale;
  int steps;
};

class FixedSteps : public Lifecycle, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, CatchUpWithACap) {
  const StepCase c = GetParam();
  auto* r = make("body")->getComponent<Recorder>();
  int listened = 0;
  float listenedStep = 0;
  // Listeners are called once per fixed step, like fixedUpdate on behaviours, so both counts must
  // agree.
  engine.addFixedStepListener([&](float step) {
    ++listened;
    listenedStep = step;
  });
  engine.time().timeScale = c.timeScale;
  engine.frame(c.dt);
  (void)r;
  EXPECT_EQ(int(journal().whoDid("fixed").size()), c.steps) << "dt " << c.dt << " scale " << c.timeScale;
  EXPECT_EQ(listened, c.steps);
  // With no steps the listener was not called and listenedStep still holds its initial 0.
  if (c.steps) {
    EXPECT_FLOAT_EQ(listenedStep, 0.02f);
  }
}

// Steps are 0.02 s of scaled time: 0.05 s at scale 2 is 0.1 s and gives 5, and scale 0 gives none.
// The stall is cut to 0.333 s, which holds 16 whole steps with a remainder of about 0.013 s.
INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         ::testing::Values(StepCase{0.01f, 1, 0}, StepCase{0.02f, 1, 1}, StepCase{0.1f, 1, 5},
                                           StepCase{0.05f, 2, 5}, StepCase{0.1f, 0, 0},
                                           // A 5 s stall counts as at most a third of a second.
                                           StepCase{5.0f, 1, 16}));

TEST_F(Lifecycle, FixedStepsAccumulateOverShortFrames) {
  make("body");
  for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60);
  // 10/60 s = 0.1667 s: eight whole steps.
  EXPECT_EQ(journal().whoDid("fixed").size(), 8u);
  // fixedTime counts finished steps, 8 x 0.02 s, and leaves out the remainder that waits for a
  // later frame.
  EXPECT_NEAR(engine.time().fixedTime, 0.16, 1e-6);
}

TEST_F(Lifecycle, TimeScaleLeavesUnscaledTime) {
  engine.time().timeScale = 0.5f;
  engine.frame(0.1f);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.05f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.1f);
  engine.frame(2.0f);
  // The 2 s frame is limited to 1/3 s before scaling, so it adds 0.5 / 3 to the 0.05 s of the
  // first frame. Unscaled time is not limited and reaches 0.1 + 2.0 = 2.1 s.
  EXPECT_NEAR(engine.time().time, 0.05 + 0.5 / 3, 1e-5);
  EXPECT_NEAR(engine.time().unscaledTime, 2.1, 1e-5);
  EXPECT_EQ(engine.time().frameCount, 2);
}

TEST_F(Lifecycle, SecondCopyOfASingleInstanceDestroysItself) {
  GameObject* first = engine.createObject("first");
  first->addComponent<Solo>();
  GameObject* second = engine.createObject("second");
  second->addComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), first->getComponent<Solo>());
  // Carries out pending destruction without running a frame, so no start or update lines mix with
  // the expected ones.
  engine.flushDestroyed();
  EXPECT_EQ(engine.find("second"), nullptr);
  // The second copy wakes while the first holds the instance, is refused and is then destroyed;
  // the first is untouched.
  EXPECT_EQ(journal().lines, (Lines{"first:solo-claimed", "second:solo-refused", "second:solo-destroy"}));

  // Once the first is gone, a new copy takes over.
  engine.destroy(first);
  engine.flushDestroyed();
  // The instance must be released on destruction, or the third copy below would be refused as
  // well.
  EXPECT_EQ(Solo::Instance(), nullptr);
  GameObject* third = engine.createObject("third");
  third->addComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), third->getComponent<Solo>());
}

TEST_F(Lifecycle, SceneLoadKeepsSurvivorsAndRefusesTheirNewCopies) {
  // Used for both loads of "main", so the second load makes a second AudioManager while the first
  // is still alive.
  auto build = [this](Engine& e) {
    GameObject* manager = e.createObject("AudioManager");
    // Waking is held back while the scene is built, so survive is already set when the component
    // wakes.
    manager->addComponent<Solo>()->survive = true;
    make("menu");
    make("child", e.createObject("panel"));
  };
  engine.scenes().add(0, "main", build);
  engine.scenes().add(1, "bubbles", [this](Engine&) { make("bubbles"); });
  int loadedIndex = -1;
  engine.scenes().sceneLoaded.add([&](int index, const std::string&) { loadedIndex = index; });

  ASSERT_TRUE(engine.scenes().loadNow("main"));
  Solo* manager = Solo::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->gameObject().survivesSceneLoad());
  journal().clear();

  // Asked for during a frame: this frame finishes first.
  struct Loader : Behaviour {
    LF_BEHAVIOUR(Loader)
   public:
    int target = -1;
    void update() override {
      // load() only records the request during the frame, while loadNow(), used elsewhere,
      // switches at once.
      if (target >= 0) engine().scenes().load(target);
      // Reset so that the request is made once.
      target = -1;
    }
  };
  GameObject* loaderObject = engine.createObject("loader");
  auto* loader = loaderObject->addComponent<Loader>();
  loader->target = 1;
  engine.frame(0.01f);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  EXPECT_EQ(loadedIndex, 1);
  EXPECT_EQ(engine.find("menu"), nullptr);
  EXPECT_EQ(engine.find("child"), nullptr);
  // The loader is an ordinary object of the old scene and is removed by the very load it asked
  // for.
  EXPECT_EQ(engine.find("loader"), nullptr);
  EXPECT_NE(engine.find("bubbles"), nullptr);
  EXPECT_EQ(Solo::Instance(), manager) << "the survivor lives on";
  // The panel is removed too but carries no Recorder, so it leaves no line.
  EXPECT_EQ(journal().whoDid("destroy"), (Lines{"menu", "child"}));
  EXPECT_EQ(journal().whoDid("start"), (Lines{"menu", "child"})) << "the old scene started before leaving";

  // Back to the main scene: its fresh AudioManager copy removes itself.
  journal().clear();
  ASSERT_TRUE(engine.scenes().loadNow(0));
  EXPECT_EQ(Solo::Instance(), manager);
  // Four and not five: the refused AudioManager copy is already gone when loadNow() returns.
  EXPECT_EQ(engine.findAllWithTag("Untagged").size(), 4u);  // AudioManager, menu, panel, child
  EXPECT_EQ(journal().whoDid("solo-refused"), (Lines{"AudioManager"}));

  // Unknown scenes are refused with a message.
  log::Capture capture;
  EXPECT_FALSE(engine.scenes().load(7));
  EXPECT_FALSE(engine.scenes().load("nowhere"));
  EXPECT_TRUE(capture.contains("nowhere"));
  // A refused load leaves the current scene in place.
  EXPECT_EQ(engine.scenes().activeName(), "main");
}

TEST_F(Lifecycle, ObjectsMadeWhileASceneLeavesGoWithIt) {
  struct Spawner : Behaviour {
    LF_BEHAVIOUR(Spawner)
   public:
    // Runs while the old scene is being taken down, so the new object appears after that removal
    // has begun and still must not reach the next scene.
    void onDestroy() override { engine().createObject("leftover"); }
  };
  engine.scenes().add(0, "main", [](Engine& e) { e.createObject("spawner")->addComponent<Spawner>(); });
  engine.scenes().add(1, "next", [](Engine& e) { e.createObject("next"); });
  engine.scenes().loadNow(0);
  engine.scenes().loadNow(1);
  EXPECT_EQ(engine.find("leftover"), nullptr);
  EXPECT_NE(engine.find("next"), nullptr);
  // Counting the roots also catches a leftover that a search by name might miss.
  EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(Lifecycle, BehavioursThatRemoveThemselvesEarlyNeverUpdate) {
  struct SelfDestruct : Behaviour {
    LF_BEHAVIOUR(SelfDestruct)
   public:
    bool inStart = false;
    void awake() override {
      // addComponent wakes the component at once when no build scope is open, so inStart is still
      // false for "inAwake" and the object is destroyed from its own awake.
      if (!inStart) engine().destroy(&gameObject());
    }
    void start() override { engine().destroy(&gameObject()); }
    void update() override { journal().add(gameObject().name(), "update"); }
    void onDestroy() override { journal().add(gameObject().name(), "destroy"); }
  };
  engine.createObject("inAwake")->addComponent<SelfDestruct>();
  GameObject* o = engine.createObject("inStart");
  {
    // Delays awake until inStart has been set; otherwise this object would also destroy itself in
    // awake, and the case in start would go untested.
    Engine::BuildScope build(engine);
    o->addComponent<SelfDestruct>()->inStart = true;
  }
  engine.frame(0.01f);
  engine.frame(0.01f);
  // An object marked in start gets no update even in that same frame, although updates follow the
  // starts.
  EXPECT_TRUE(journal().whoDid("update").empty());
  EXPECT_EQ(journal().whoDid("destroy"), (Lines{"inAwake", "inStart"}));
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(Lifecycle, BoundCallsReachOperationsByName) {
  GameObject* o = make("target");
  auto* r = o->getComponent<Recorder>();
  // In order: target, behaviour type, operation, fixed arguments, and whether the caller's value
  // replaces those arguments. With false, the arguments given to run() are not used and 7 arrives.
  BoundCall call{Ref<GameObject>(o), "Recorder", "setNumber", Args{7}, false};
  EXPECT_TRUE(call.run({}));
  EXPECT_EQ(r->number, 7);
  // Passing the control's value instead of the fixed arguments.
  call.passValue = true;
  // The caller's 9.0 replaces the fixed 7 and is converted to the int that setNumber takes.
  EXPECT_TRUE(call.run(Args{9.0f}));
  EXPECT_EQ(r->number, 9);
  // Without a target the live instance of the type is used.
  BoundCall anyone{nullptr, "Recorder", "ping", {}, false};
  EXPECT_TRUE(anyone.run({}));
  EXPECT_EQ(r->pings, 1);

  log::Capture capture;
  // Three ways to fail, each giving false: an argument of the wrong kind, a type with no live
  // instance, and an operation the type does not have.
  EXPECT_FALSE((BoundCall{nullptr, "Recorder", "setNumber", Args{std::string("x")}, false}.run({})));
  EXPECT_FALSE((BoundCall{nullptr, "Nobody", "ping", {}, false}.run({})));
  EXPECT_FALSE((BoundCall{nullptr, "Recorder", "fly", {}, false}.run({})));
  EXPECT_TRUE(capture.contains("Nobody"));
  EXPECT_TRUE(capture.contains("fly"));
  // Still 9, so the refused text argument did not reach setNumber.
  EXPECT_EQ(r->number, 9);
}

}  // namespace
}  // namespace lf::test
