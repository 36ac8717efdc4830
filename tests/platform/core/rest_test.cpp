// Resting: after each frame the engine says how soon it needs the next one
// (at once after a change, at the decorative rate for looping flourishes,
// at the next deadline, or never), and time slept meanwhile counts as game
// time without running fixed steps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/core.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf {
namespace {

using test::journal;
using test::Recorder;

constexpr double kNever = std::numeric_limits<double>::infinity();

class Rest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerTestBehaviours();
    journal().clear();
    log::setStderr(false);
    engine.requestRedraw();
  }
  void TearDown() override { log::setStderr(true); }
  // A frame after which the window has drawn what it had to.
  void frame(float dt = 0.02f, double rested = 0) {
    engine.frame(dt, rested);
    engine.clearNeedsRedraw();
  }
  // Frames until the game is quiet (no change left to follow up).
  void settle() {
    for (int i = 0; i < 5; ++i) frame();
  }
  Recorder* recorder(const std::string& name) {
    GameObject* o = engine.createObject(name);
    Recorder* r = o->addComponent<Recorder>();
    r->logUpdates = false;
    return r;
  }
  Animator* animator(ClipKind clip, float length, bool loop) {
    GameObject* o = engine.createObject("Animated");
    o->ensureRect();
    Animator* a = o->addComponent<Animator>();
    AnimatorState s;
    s.name = "only";
    s.clip = clip;
    s.length = length;
    s.loop = loop;
    a->states.push_back(s);
    a->entryState = "only";
    return a;
  }
  Engine engine;
};

TEST_F(Rest, QuietWhenNothingChangesAndAtOnceAfterAChange) {
  GameObject* badge = engine.createObject("Badge");
  settle();
  EXPECT_EQ(engine.secondsToNextFrame(), kNever);
  // A change made by input, code or a controller is followed up next frame.
  engine.setInputHandler([&] { badge->setLocalPosition({1, 0, 0}); });
  frame();
  EXPECT_EQ(engine.secondsToNextFrame(), 0);
  engine.setInputHandler({});
  frame();
  EXPECT_EQ(engine.secondsToNextFrame(), kNever);
  // A field written directly is caught by the frame's look check.
  badge->addComponent<Image>()->color = {1, 0, 0, 1};
  frame();
  frame();
  badge->getComponent<Image>()->color = {0, 1, 0, 1};
  frame();
  EXPECT_EQ(engine.secondsToNextFrame(), 0);
  // A redraw asked for wants a frame.
  settle();
  engine.requestRedraw();
  EXPECT_EQ(engine.secondsToNextFrame(), 0);
}

TEST_F(Rest, DeadlinesOfDelayedCallsDestroysAndRequestsInRealSeconds) {
  Recorder* r = recorder("Timer");
  settle();
  r->invoke("ping", 2.0f);
  frame();
  frame();
  EXPECT_NEAR(engine.secondsToNextFrame(), 1.96, 1e-4);
  // Game time at half speed: the call is due twice as far off in real time.
  engine.time().timeScale = 0.5f;
  EXPECT_NEAR(engine.secondsToNextFrame(), 3.92, 1e-4);
  // Paused: game time does not move, nothing it schedules is due.
  engine.time().timeScale = 0;
  EXPECT_EQ(engine.secondsToNextFrame(), kNever);
  engine.time().timeScale = 1;
  const double destroyAt = engine.time().time + 0.5;
  engine.destroy(engine.createObject("Soon"), 0.5f);
  settle();
  EXPECT_NEAR(engine.secondsToNextFrame(), destroyAt - engine.time().time, 1e-4);
  // A request lasts the frame it is made in.
  engine.setSettleHandler([&] { engine.requestFrameWithin(0.25); });
  frame();
  EXPECT_DOUBLE_EQ(engine.secondsToNextFrame(), 0.25);
  engine.setSettleHandler({});
  frame();
  EXPECT_NEAR(engine.secondsToNextFrame(), destroyAt - engine.time().time, 1e-4);
}

TEST_F(Rest, RestedTimeRunsDueCallsButNoFixedSteps) {
  Recorder* r = recorder("Timer");
  settle();
  r->invoke("ping", 3.0f);
  journal().clear();
  // Five seconds asleep, then a frame: the call is due and runs once.
  frame(0.016f, 5.0);
  EXPECT_EQ(r->pings, 1);
  EXPECT_NEAR(engine.time().time, 5.0 + 0.016 + 5 * 0.02, 1e-3);
  EXPECT_NEAR(engine.time().deltaTime, 5.016f, 1e-4);
  // The frame itself may run a fixed step; the rest adds none.
  EXPECT_LE(journal().whoDid("fixed").size(), 1u);
  // A stall is still capped as a long frame.
  frame(2.0f);
  EXPECT_NEAR(engine.time().deltaTime, engine.time().maximumDeltaTime, 1e-6);
}

struct AnimatorCase {
  const char* name;
  ClipKind clip;
  bool loop;
  double wanted;  // seconds to the next frame mid-state (after 0.1 s of a 1 s state)
};

TEST_F(Rest, AnimatorsAskForFramesAsTheirStateNeeds) {
  const AnimatorCase cases[] = {
      {"a pop plays at full rate", ClipKind::Pop, false, 0},
      {"a looping pulse is decoration", ClipKind::Pulse, true, Engine::kDecorativeFrame},
      {"a held pose wakes at its end", ClipKind::Idle, false, 0.88},
      {"a still loop needs nothing", ClipKind::Idle, true, kNever},
  };
  for (const AnimatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Animator* a = nullptr;
    {
      Engine::BuildScope build(engine);
      a = animator(c.clip, 1.0f, c.loop);
    }
    for (int i = 0; i < 6; ++i) frame(0.02f);
    if (std::isinf(c.wanted)) EXPECT_EQ(engine.secondsToNextFrame(), kNever);
    else EXPECT_NEAR(engine.secondsToNextFrame(), c.wanted, 0.015);
    engine.destroy(&a->gameObject());
    settle();
  }
}

}  // namespace
}  // namespace lf
