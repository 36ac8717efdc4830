// The engine's boundary with game code: an exception thrown by a behaviour is
// logged with the object's path, and the rest of the frame still runs.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/core.h"
#include "platform/core/guarded_call.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf::test {
namespace {

// Throws from chosen places in a behaviour to check that the engine catches the exception, logs it
// with step, type and object path, and carries on. Thrower compares each lifecycle step with its
// when field, and also has an operation that throws. The fixture places it three levels deep so
// that the logged path has something to show, and captures the log for the tests to search. Later
// work in the same frame, by another behaviour or another end-of-frame call, is the evidence that
// the frame went on.
class Thrower : public Behaviour {
  LF_BEHAVIOUR(Thrower)
 public:
  static void describe(TypeBuilder<Thrower>& t) { t.operation("explode", &Thrower::explode); }
  std::string when;  // the lifecycle step that throws
  void explode() { throw std::runtime_error("stored key \"Monedas\": damaged"); }
  void awake() override { maybe("awake"); }
  void start() override { maybe("start"); }
  void update() override { maybe("update"); }
  void fixedUpdate() override { maybe("fixedUpdate"); }
  void onDestroy() override { maybe("onDestroy"); }

 private:
  void maybe(const char* step) {
    if (when == step) throw std::runtime_error(std::string("thrown in ") + step);
  }
};

class GuardedCall : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestBehaviours();
    registerBehaviour<Thrower>();
    journal().clear();
    log::setStderr(false);
  }
  void TearDown() override { log::setStderr(true); }

  Thrower* thrower(const std::string& when) {
    GameObject* panel = engine.createObject("Canvas");
    GameObject* button = engine.createObject("btnGuardar", engine.createObject("panel", panel));
    auto* t = button->addComponent<Thrower>();
    // Set after addComponent, which has already run awake here; a throw in awake therefore cannot
    // be chosen through this helper, and the list of steps below leaves it out.
    t->when = when;
    return t;
  }
  Engine engine;
  log::Capture captured;
};

TEST_F(GuardedCall, EveryLifecycleStepThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
  for (std::string step : {"start", "update", "fixedUpdate", "onDestroy"}) {
    SCOPED_TRACE(step);
    // The engine, log and journal are shared by the rounds, so old lines must go or they would
    // satisfy the next step's checks.
    captured.clear();
    journal().clear();
    Thrower* t = thrower(step);
    GameObject* after = engine.createObject("after");
    after->addComponent<Recorder>();
    // 0.05 s is long enough for fixed steps of 0.02 s to run, which the "fixedUpdate" round needs.
    engine.frame(0.05f);
    // Climbs from the button to Canvas, so the whole branch goes and the next round can build the
    // same path again. Destruction takes place in the frame that follows.
    engine.destroy(t->gameObject().parent()->parent());
    engine.destroy(after);
    engine.frame(0.05f);
    EXPECT_TRUE(captured.contains(step + " of Thrower on \"/Canvas/panel/btnGuardar\" failed: thrown in " + step));
    // Exactly one update over two frames: the object marked by destroy must not update again in
    // the second.
    EXPECT_EQ(journal().whoDid("update").size(), 1u) << "the behaviour after the thrower still updated";
    EXPECT_EQ(journal().whoDid("destroy").size(), 1u);
  }
}

TEST_F(GuardedCall, AnOperationThatThrowsReportsNotDone) {
  Thrower* t = thrower("");
  // The exception stops at call(), which turns it into false, the same answer as for a call that
  // was refused.
  EXPECT_FALSE(t->call("explode", {}));
  EXPECT_TRUE(captured.contains("explode of Thrower on \"/Canvas/panel/btnGuardar\" failed: stored key"));
}

TEST_F(GuardedCall, DelayedCallsAndEndOfFrameCallsAreGuardedToo) {
  Thrower* t = thrower("");
  t->invoke("explode", 0.01f);
  engine.atEndOfFrame([] { throw std::runtime_error("late"); });
  int later = 0;
  // Queued after the call that throws, so it runs only if the exception is caught per call and not
  // around the whole queue.
  engine.atEndOfFrame([&later] { ++later; });
  engine.frame(0.05f);
  EXPECT_TRUE(captured.contains("explode of Thrower"));
  EXPECT_TRUE(captured.contains("an end-of-frame call of the engine failed: late"));
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace lf::test
