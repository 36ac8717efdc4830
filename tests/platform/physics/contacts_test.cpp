// Trigger and collision callbacks: their order, who hears them, layers that
// do not collide, and exits when a collider goes away while touching.
#include <gtest/gtest.h>

#include <limits>

#include "support/physics_scene.h"

namespace lf {
namespace {

using test::PhysicsScene;
using Strings = std::vector<std::string>;

// Adds a filter to the shared scene. The objects passed to listen() write what they hear into
// lines, so an object that is not listened to takes part in contacts without leaving a line of its
// own.
class Contacts : public PhysicsScene {
 protected:
  // Lines without the stays, which come every step.
  Strings changes() const {
    Strings out;
    for (const auto& l : lines)
      if (l.find("-stay") == std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(Contacts, ABodyFallingThroughATriggerEntersStaysAndExits) {
  // Sizes are full widths: the zone spans y -2.5 to -1.5, and the ball of radius 0.25 has left it
  // once its centre is below -2.75.
  GameObject* zone = triggerBox("Zone", {0, -2}, {4, 1});
  GameObject* a = ball("A", {0, 0}, 0.25f);
  listen(zone);
  listen(a);
  steps(100);
  // The whole sequence is compared, so the order of the two listeners matters as well as the
  // number of calls.
  EXPECT_EQ(changes(), (Strings{"Zone:trigger-enter:A", "A:trigger-enter:Zone", "Zone:trigger-exit:A",
                                "A:trigger-exit:Zone"}));
  // It passed straight through, pushed by nothing.
  EXPECT_LT(a->position().y, -3);
  EXPECT_FALSE(linesWith("Zone:trigger-stay:A").empty());
  EXPECT_TRUE(linesWith("collision").empty());
}

TEST_F(Contacts, TriggersHearFixedCollidersMovedByCode) {
  // Neither side has a rigid body: a bin and a dragged sticker.
  GameObject* bin = triggerBox("Bin", {5, 5}, {2, 2});
  GameObject* sticker = wall("Sticker", {0, 0}, {1, 1});
  listen(bin);
  steps(2);
  // The sticker is still far away, so a line here would be a false contact.
  EXPECT_TRUE(lines.empty());
  // The sticker now spans x 5 to 6 and the bin 4 to 6, so they overlap.
  sticker->setPosition({5.5f, 5, 0});
  steps(3);
  EXPECT_EQ(linesWith("Bin:trigger-enter:Sticker").size(), 1u);
  // Three steps give one enter and two stays: the step that sends the enter sends no stay.
  EXPECT_EQ(linesWith("Bin:trigger-stay:Sticker").size(), 2u);
  sticker->setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(linesWith("Bin:trigger-exit:Sticker").size(), 1u);
}

TEST_F(Contacts, ATriggerAtNoRealPlaceOverlapsNothing) {
  GameObject* zone = triggerBox("Zone", {0, 0}, {4, 4});
  wall("Box", {0, 0}, {1, 1});
  listen(zone);
  steps(1);
  ASSERT_EQ(linesWith("trigger-enter").size(), 1u);
  // A position that is not a number must end the overlap like a move away, and must not break the
  // world for the steps that follow.
  zone->setPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  steps(2);
  EXPECT_EQ(linesWith("Zone:trigger-exit:Box").size(), 1u);
  EXPECT_EQ(linesWith("trigger-stay").size(), 0u);
  zone->setPosition({0.5f, 0, 0});
  steps(1);
  // The count covers the whole test: one enter at the start and one after the zone is back at a
  // real place.
  EXPECT_EQ(linesWith("trigger-enter").size(), 2u);
}

TEST_F(Contacts, LayersThatDoNotCollideNeitherTouchNorTrigger) {
  const int kGhost = 9;
  Physics2D::settings().setLayerName(kGhost, "Ghost");
  // Set for one order of the two layers; the next line asks in the other.
  Physics2D::ignoreLayerCollision(kGhost, kDefaultLayer);
  EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(kDefaultLayer, kGhost));  // both ways
  wall("Floor", {0, -2.5f}, {10, 1});
  triggerBox("Zone", {0, -1}, {10, 0.5f});
  GameObject* ghost = ball("Ghost", {0, 0}, 0.25f);
  // The layer is changed before the first step, so no contact on the default layer can have begun.
  ghost->setLayer(kGhost);
  listen(ghost);
  steps(60);
  EXPECT_TRUE(lines.empty());
  EXPECT_LT(ghost->position().y, -3);  // fell through the floor
  // Back on a colliding layer it lands on the next floor.
  wall("Lower", {0, -10}, {10, 1});
  // Placed below the first floor, whose underside is at -3, so that only the lower one is in the
  // way.
  ghost->setPosition({0, -5, 0});
  ghost->setLayer(kDefaultLayer);
  steps(60);
  EXPECT_EQ(linesWith("Ghost:collision-enter:Lower").size(), 1u);
  // The lower floor's top is at -9.5, and the ball's radius of 0.25 puts its resting centre at
  // -9.25.
  EXPECT_NEAR(ghost->position().y, -9.25f, 0.05f);
}

TEST_F(Contacts, ChangingTheMatrixEndsContactsAlreadyMade) {
  wall("Floor", {0, -5.5f}, {10, 1});
  // The ball's underside is at -4.9 and the floor's top at -5, so it lands after a fall of 0.1.
  GameObject* a = ball("A", {0, -4.4f}, 0.5f);
  listen(a);
  steps(20);
  ASSERT_EQ(linesWith("A:collision-enter:Floor").size(), 1u);
  // Both objects are on the default layer, so the layer is set to ignore itself. The contact that
  // already exists must end too, not just future ones.
  Physics2D::ignoreLayerCollision(kDefaultLayer, kDefaultLayer);
  steps(30);
  EXPECT_EQ(linesWith("A:collision-exit:Floor").size(), 1u);
  EXPECT_LT(a->position().y, -5.5f);  // through the floor
}

TEST_F(Contacts, DisablingOrDestroyingWhileTouchingSendsTheExitAtOnce) {
  struct Case {
    const char* how;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*remove)(Engine&, GameObject*);
  };
  const Case cases[] = {
      {"collider disabled", [](Engine&, GameObject* o) { o->getComponent<Collider2D>()->setEnabled(false); }},
      {"object hidden", [](Engine&, GameObject* o) { o->setActive(false); }},
      {"object destroyed", [](Engine& e, GameObject* o) { e.destroy(o); e.flushDestroyed(); }},
  };
  for (const Case& k : cases) {
    // Lines pile up over the whole test, and the counts below are meant for one case.
    lines.clear();
    GameObject* zone = triggerBox("Zone", {0, 0}, {4, 4});
    GameObject* floor = wall("Floor", {0, -10.5f}, {4, 1});
    GameObject* a = ball("A", {0, 0}, 0.5f);
    // The ball's underside is at -10, exactly the floor's top, so B touches at once while A is
    // still falling inside the zone.
    GameObject* b = ball("B", {0, -9.5f}, 0.5f);
    // After the destroying case a and b may point at objects that are gone. The references can be
    // tested for that, so the clean-up uses them.
    Ref<GameObject> refA(a), refB(b);
    listen(zone);
    listen(floor);
    steps(5);
    ASSERT_EQ(linesWith("Zone:trigger-enter:A").size(), 1u) << k.how;
    ASSERT_EQ(linesWith("Floor:collision-enter:B").size(), 1u) << k.how;
    k.remove(engine, a);
    k.remove(engine, b);
    // Checked before another step runs: the exit comes from the removal itself, not from the next
    // step.
    EXPECT_EQ(linesWith("Zone:trigger-exit:A").size(), 1u) << k.how;
    EXPECT_EQ(linesWith("Floor:collision-exit:B").size(), 1u) << k.how;
    steps(3);
    // Two exits in all, one per pair; the steps after the removal must not send them again.
    EXPECT_EQ(linesWith("exit").size(), 2u) << k.how << ": no second exit";
    // Five steps ran before the removal and one of them sent the enter, which leaves at most four
    // stays.
    EXPECT_TRUE(linesWith("Zone:trigger-stay:A").size() <= 4) << k.how;
    // Disabled and hidden objects still exist and must go too, or the next case would find
    // leftovers of the same names. Those already destroyed are skipped.
    for (Ref<GameObject> o : {Ref<GameObject>(zone), Ref<GameObject>(floor), refA, refB})
      if (o && !o->isDestroying()) engine.destroy(o.get());
    engine.flushDestroyed();
  }
}

TEST_F(Contacts, ACallbackMayDisableTheOtherCollider) {
  GameObject* zone = triggerBox("Zone", {0, 0}, {4, 4});
  // The listener switches off the other collider from inside its enter callback, while the step is
  // still handing out contacts.
  listen(zone)->disableOtherOnEnter = true;
  GameObject* a = ball("A", {0, 0}, 0.5f);
  steps(3);
  // The exit still follows the enter, once. A is not listened to, so its side leaves no line.
  EXPECT_EQ(changes(), (Strings{"Zone:trigger-enter:A", "Zone:trigger-exit:A"}));
  EXPECT_FALSE(a->getComponent<Collider2D>()->inWorld());
}

TEST_F(Contacts, OnlyActiveEnabledBehavioursHearCallbacks) {
  GameObject* zone = triggerBox("Zone", {0, 0}, {4, 4});
  test::ContactLog* log = listen(zone);
  // Disabled before the ball arrives, so the enter is missed.
  log->setEnabled(false);
  ball("A", {0, 0}, 0.5f);
  steps(3);
  EXPECT_TRUE(lines.empty());
  log->setEnabled(true);
  steps(1);
  // The contact is already running when the listener wakes: it hears the next stay, and the enter
  // is not sent late. All lines are compared here because the stay is the point.
  EXPECT_EQ(lines, (Strings{"Zone:trigger-stay:A"}));
}

TEST_F(Contacts, TwoTriggersReportEachOther) {
  // Spans x -1 to 1 and B spans 0 to 2. Neither has a body, and both sides must still hear the
  // overlap.
  GameObject* a = triggerBox("A", {0, 0}, {2, 2});
  GameObject* b = triggerBox("B", {1, 0}, {2, 2});
  listen(a);
  listen(b);
  steps(1);
  EXPECT_EQ(changes(), (Strings{"A:trigger-enter:B", "B:trigger-enter:A"}));
}

TEST_F(Contacts, CollidersOfOneObjectNeverReportEachOther) {
  GameObject* a = ball("A", {0, 0}, 0.5f);
  // A trigger circle inside the ball's own collider, so the two overlap for the whole test.
  auto* inner = a->addComponent<CircleCollider2D>();
  inner->radius = 0.2f;
  inner->isTrigger = true;
  listen(a);
  steps(5);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace lf
