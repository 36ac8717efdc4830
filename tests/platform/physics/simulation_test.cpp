// Bodies moving under gravity, forces and contacts: bouncing circles,
// transforms written back, body settings, and motion given before a body
// enters its world.
#include <gtest/gtest.h>

#include <cmath>

#include "support/physics_scene.h"

namespace lf {
namespace {

using test::PhysicsScene;
using test::position2;

using Simulation = PhysicsScene;

TEST_F(Simulation, BouncyCirclesKeepBouncingOffTheFloorAndEachOther) {
  // Floor top at y = -5; two bouncy circles thrown towards each other.
  wall("Floor", {0, -5.5f}, {40, 1});
  GameObject* a = ball("A", {-3, 0}, 0.5f, 1.0f);
  GameObject* b = ball("B", {3, 0.2f}, 0.5f, 1.0f);
  a->getComponent<Rigidbody2D>()->setVelocity({3, 0});
  b->getComponent<Rigidbody2D>()->setVelocity({-3, 0});
  listen(a);
  listen(b);

  // The start values lie far outside the scene, so the first sample replaces them.
  float lowest = 1e9f, highestLate[2] = {-1e9f, -1e9f};
  for (int i = 0; i < 600; ++i) {  // 12 seconds
    steps(1);
    for (GameObject* o : {a, b}) lowest = std::min(lowest, position2(*o).y);
    // Heights count from frame 450, nine seconds in. Otherwise the start heights near 0 would
    // satisfy the check even if both balls had long come to rest.
    if (i >= 450)
      for (int k = 0; k < 2; ++k) highestLate[k] = std::max(highestLate[k], position2(*(k ? b : a)).y);
  }
  // Never through the floor (a circle's centre stays a radius above it, less Box2D's skin).
  EXPECT_GT(lowest, -5 + 0.5f - 0.05f);
  // Still bouncing high after ten seconds: restitution keeps the energy.
  EXPECT_GT(highestLate[0], -2.0f);
  // A ball at rest has its centre at -4.5, so -2 means it still rises 2.5 units above that.
  EXPECT_GT(highestLate[1], -2.0f);
  // Several floor bounces each, and at least one meeting of the two.
  EXPECT_GE(linesWith("A:collision-enter:Floor").size(), 3u);
  EXPECT_GE(linesWith("B:collision-enter:Floor").size(), 3u);
  EXPECT_FALSE(linesWith("A:collision-enter:B").empty());
  EXPECT_FALSE(linesWith("B:collision-enter:A").empty());
}

// Keeps its bubble moving: a random push whenever it slows down.
class Drifter : public Behaviour {
  LF_BEHAVIOUR(Drifter)
 public:
  // Ball mass is 1 here, so a force of at most 5 per axis adds at most 5 * 0.02 = 0.1 to that
  // axis's speed in one step. A weak push can therefore be followed by another in the next frame.
  void update() override {
    auto* rb = gameObject().getComponent<Rigidbody2D>();
    if (rb->speed() < 0.1f) {
      // Unsigned arithmetic wraps on overflow by definition, so the sequence is the same on each
      // run with the same seed.
      seed = seed * 1103515245u + 12345u;
      // The shift leaves 16 bits, so the cast is not negative and the result lies in -5 to 5. From
      // seed 1 the next seed is 1103527590; its upper half 16838 leaves 822 after the remainder,
      // giving x = 3.22. The 24 bits used for y leave 348, giving -1.52.
      float x = float(int(seed >> 16) % 1001 - 500) / 100.0f;
      float y = float(int(seed >> 8) % 1001 - 500) / 100.0f;
      rb->addForce({x, y});
      ++pushes;
    }
  }
  unsigned seed = 1;
  int pushes = 0;
};

TEST_F(Simulation, BubblesBounceInsideTheirWallsForLong) {
  Physics2D::settings().gravity = {0, 0};
  // Each wall is 1 thick and centred 5.5 out, so the inner faces lie at 5 and -5. The 12 unit
  // length closes the corners.
  wall("Top", {0, 5.5f}, {12, 1});
  wall("Bottom", {0, -5.5f}, {12, 1});
  wall("Left", {-5.5f, 0}, {1, 12});
  wall("Right", {5.5f, 0}, {1, 12});
  std::vector<GameObject*> bubbles;
  for (int i = 0; i < 12; ++i) {
    // Four columns at x = -3 to 3 and three rows at y = -2 to 2. The spacing of 2 exceeds the
    // diameter of 1.2, so no two bubbles overlap at the start.
    GameObject* b = ball("Bubble", {float(i % 4) * 2 - 3, float(i / 4) * 2 - 2}, 0.6f, 1.0f);
    b->getComponent<Collider2D>()->material.friction = 0;
    // Different seeds send the bubbles different ways while keeping the run repeatable.
    b->addComponent<Drifter>()->seed = unsigned(i + 1);
    bubbles.push_back(b);
  }
  for (int frame = 0; frame < 3000; ++frame) {  // a minute
    steps(1);
    for (GameObject* b : bubbles) {
      Vector2 p = position2(*b);
      // The assert ends the test at the first escape instead of failing again on each later frame.
      // A NaN position fails too, because comparisons with NaN are false.
      ASSERT_TRUE(std::fabs(p.x) < 5 && std::fabs(p.y) < 5) << "escaped at frame " << frame;
    }
  }
  int moving = 0;
  for (GameObject* b : bubbles) {
    moving += b->getComponent<Rigidbody2D>()->speed() > 0.05f;
    EXPECT_GE(b->getComponent<Drifter>()->pushes, 1);
  }
  // Two of the twelve may be caught slow, since a Drifter pushes again only after its speed has
  // dropped under 0.1.
  EXPECT_GE(moving, 10);
}

TEST_F(Simulation, DeadCirclesComeToRestOnTheFloor) {
  wall("Floor", {0, -5.5f}, {40, 1});
  GameObject* a = ball("A", {0, 0}, 0.5f, 0.0f);
  steps(300);
  // The floor's top is at -5 and the radius is 0.5, so the centre rests at -4.5. The fall takes
  // about one second of the six simulated.
  EXPECT_NEAR(position2(*a).y, -4.5f, 0.05f);
  EXPECT_LT(a->getComponent<Rigidbody2D>()->speed(), 0.05f);
}

TEST_F(Simulation, CollisionReportsTheOtherSideItsBodyAndAnImpactFacingThisObject) {
  wall("Floor", {0, -5.5f}, {40, 1});
  GameObject* a = ball("A", {0, -3}, 0.5f);
  GameObject* floor = engine.find("Floor");
  test::ContactLog* onBall = listen(a);
  test::ContactLog* onFloor = listen(floor);
  steps(60);
  ASSERT_FALSE(onBall->collisions.empty());
  ASSERT_FALSE(onFloor->collisions.empty());
  // The log appends in call order, so the front entry is the landing itself, when the ball still
  // has its falling speed.
  const Collision2D& c = onBall->collisions.front();
  EXPECT_EQ(&c.collider->gameObject(), floor);
  EXPECT_EQ(&c.otherCollider->gameObject(), a);
  // The floor was made by wall, which adds a collider and no Rigidbody2D, so there is no body to
  // report.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // from the floor up towards the ball
  EXPECT_GT(c.relativeVelocity.y, 1.0f);    // the floor comes up at the falling ball
  // The floor gets the same impact seen from its side: the normal and the relative velocity point
  // the other way, and the body named is the ball's.
  const Collision2D& f = onFloor->collisions.front();
  EXPECT_EQ(f.rigidbody, a->getComponent<Rigidbody2D>());
  EXPECT_LT(f.contacts[0].normal.y, -0.9f);
  EXPECT_LT(f.relativeVelocity.y, -1.0f);
  // While it rests there the contact stays, without new enters.
  lines.clear();
  // Stay is reported once per fixed step for a lasting contact, so ten steps give ten lines.
  steps(10);
  EXPECT_EQ(linesWith("collision-enter").size(), 0u);
  EXPECT_EQ(linesWith("A:collision-stay:Floor").size(), 10u);
}

TEST_F(Simulation, DynamicBodiesWriteTheirPoseIntoTheTransform) {
  Physics2D::settings().gravity = {0, 0};
  GameObject* a = ball("A", {1, 2}, 0.5f);
  a->setLocalPosition({1, 2, 7});  // depth is the object's own
  auto* rb = a->getComponent<Rigidbody2D>();
  rb->setVelocity({1, -2});
  rb->setAngularVelocity(90);
  // Without angular drag the spin keeps its full 90 degrees per second and reaches 90 after one
  // second.
  rb->angularDrag = 0;
  steps(50);  // one second
  EXPECT_NEAR(a->position().x, 2, 1e-3);
  EXPECT_NEAR(a->position().y, 0, 1e-3);
  EXPECT_EQ(a->position().z, 7);
  EXPECT_NEAR(eulerZDegrees(a->rotation()), 90, 0.5);
  EXPECT_NEAR(rb->rotation(), 90, 0.5);
  EXPECT_NEAR(rb->position().x, 2, 1e-3);
}

TEST_F(Simulation, ALongSpinLeavesTheObjectsScaleAlone) {
  Physics2D::settings().gravity = {0, 0};
  GameObject* a = engine.createObject("Spinner");
  a->addComponent<BoxCollider2D>();
  auto* rb = a->addComponent<Rigidbody2D>();
  rb->angularDrag = 0;
  rb->setAngularVelocity(1234);
  // 400 seconds at 1234 degrees per second is more than 1371 full turns, enough for small rounding
  // errors in a stored rotation to add up.
  steps(20000);
  Matrix4 m = a->localToWorld();
  // The first two matrix columns are the object's x and y axes in the world, and their lengths are
  // its scale. Rotation alone must leave them at 1.
  EXPECT_NEAR(std::hypot(m.at(0, 0), m.at(1, 0)), 1, 1e-5);
  EXPECT_NEAR(std::hypot(m.at(0, 1), m.at(1, 1)), 1, 1e-5);
  EXPECT_NEAR(rb->angularVelocity(), 1234, 0.01);
}

TEST_F(Simulation, ChildBodiesWriteWorldPoseThroughTheirParent) {
  Physics2D::settings().gravity = {0, 0};
  GameObject* parent = engine.createObject("Parent");
  parent->setLocalPosition({10, 0, 0});
  parent->setLocalScale({2, 2, 1});
  GameObject* a = engine.createObject("A", parent);
  a->setLocalPosition({1, 0, 0});  // world (12, 0)
  a->addComponent<CircleCollider2D>();
  a->addComponent<Rigidbody2D>()->setVelocity({0, 4});
  steps(50);
  EXPECT_NEAR(a->position().x, 12, 1e-3);
  EXPECT_NEAR(a->position().y, 4, 1e-3);
  // The parent's scale of 2 halves the way back into local units: world y 4 is 0 + 2 * 2.
  EXPECT_NEAR(a->localPosition().y, 2, 1e-3);
}

TEST_F(Simulation, BodySettingsChangeHowItMoves) {
  struct Case {
    const char* name;
    void (*set)(Rigidbody2D&);
    float expectY;  // after one second, from y = 0 with gravity -9.81
    float tolerance;
  };
  // Free fall for one second is 9.81 / 2 = 4.905. Summing 50 separate steps gives about 5.0, which
  // the tolerance allows for. With drag 50 the speed levels off near 9.81 / 50 = 0.2, so the ball
  // sinks about 0.2.
  const Case cases[] = {
      {"dynamic", [](Rigidbody2D&) {}, -0.5f * 9.81f, 0.15f},
      {"half gravity", [](Rigidbody2D& rb) { rb.gravityScale = 0.5f; }, -0.25f * 9.81f, 0.1f},
      {"no gravity", [](Rigidbody2D& rb) { rb.gravityScale = 0; }, 0, 1e-4f},
      {"kinematic", [](Rigidbody2D& rb) { rb.bodyType = RigidbodyType2D::Kinematic; }, 0, 1e-4f},
      {"static", [](Rigidbody2D& rb) { rb.bodyType = RigidbodyType2D::Static; }, 0, 1e-4f},
      {"heavy drag", [](Rigidbody2D& rb) { rb.drag = 50; }, -0.2f, 0.1f},
  };
  for (const Case& k : cases) {
    GameObject* a = ball(k.name, {0, 0}, 0.5f);
    k.set(*a->getComponent<Rigidbody2D>());
    steps(50);
    EXPECT_NEAR(position2(*a).y, k.expectY, k.tolerance) << k.name;
    engine.destroy(a);
    // Destruction happens at the end of a frame, so this step clears the ball before the next case
    // puts one in the same place.
    steps(1);
  }
}

TEST_F(Simulation, KinematicBodiesMoveByTheirVelocityAndPushDynamicOnes) {
  Physics2D::settings().gravity = {0, 0};
  GameObject* pusher = ball("Pusher", {-3, 0}, 0.5f);
  auto* rb = pusher->getComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Kinematic;
  rb->setVelocity({2, 0});
  GameObject* target = ball("Target", {0, 0}, 0.5f);
  steps(100);
  // Two seconds at speed 2 lead from -3 to exactly 1: hitting the target does not slow a kinematic
  // body.
  EXPECT_NEAR(position2(*pusher).x, 1, 1e-3);
  // The centres cannot come much closer than two radii, so the target must be near x = 2 or
  // beyond.
  EXPECT_GT(position2(*target).x, 1.5f);
}

TEST_F(Simulation, ForcesSpreadOverAStepImpulsesActAtOnceAndMassDivides) {
  Physics2D::settings().gravity = {0, 0};
  struct Case {
    ForceMode2D mode;
    float mass;
    float expectVx;  // after one step of a push of 10
  };
  // A force adds force / mass * step time: 10 / 2 * 0.02 = 0.1. An impulse adds impulse / mass
  // with no time factor: 10 / 4 = 2.5.
  for (Case k : {Case{ForceMode2D::Force, 1, 10 * 0.02f}, Case{ForceMode2D::Force, 2, 5 * 0.02f},
                 Case{ForceMode2D::Impulse, 1, 10}, Case{ForceMode2D::Impulse, 4, 2.5f}}) {
    GameObject* a = ball("A", {0, 0}, 0.5f);
    auto* rb = a->getComponent<Rigidbody2D>();
    rb->mass = k.mass;
    // Any drag would lower the speed between the two checks and hide whether the force had stopped
    // acting.
    rb->drag = rb->angularDrag = 0;
    steps(1);  // the mass setting reaches the body
    rb->addForce({10, 0}, k.mode);
    steps(1);
    EXPECT_NEAR(rb->velocity().x, k.expectVx, 1e-4) << int(k.mode) << " mass " << k.mass;
    // A force does not last beyond its step.
    steps(1);
    EXPECT_NEAR(rb->velocity().x, k.expectVx, 1e-4);
    engine.destroy(a);
    steps(1);
  }
}

// Pushes itself in awake, before its Rigidbody2D (added after it) is in the world.
class EarlyPusher : public Behaviour {
  LF_BEHAVIOUR(EarlyPusher)
 public:
  void awake() override {
    auto* rb = gameObject().getComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FALSE(rb->inWorld());
    rb->addForce({50, 0});
    rb->setAngularVelocity(45);
  }
};

TEST_F(Simulation, MotionGivenBeforeTheBodyEntersTheWorldIsKept) {
  Physics2D::settings().gravity = {0, 0};
  GameObject* a = nullptr;
  {
    // Holds awake back until the block closes, so EarlyPusher already finds the Rigidbody2D that
    // is added after it.
    Engine::BuildScope build(engine);
    a = engine.createObject("A");
    a->addComponent<EarlyPusher>();
    a->addComponent<CircleCollider2D>();
    auto* rb = a->addComponent<Rigidbody2D>();
    rb->angularDrag = 0;
  }
  auto* rb = a->getComponent<Rigidbody2D>();
  ASSERT_TRUE(rb->inWorld());
  steps(1);
  // The early force is kept and then acts for exactly one step: 50 * 0.02 = 1 at mass 1.
  EXPECT_NEAR(rb->velocity().x, 50 * 0.02f, 1e-4);
  EXPECT_NEAR(rb->angularVelocity(), 45, 1e-3);
}

TEST_F(Simulation, AFarOffCentreTinyOutlineStillMakesAMovingBody) {
  // Box2D's own mass sums lose the body's inertia to rounding here.
  Physics2D::settings().gravity = {0, 0};
  GameObject* a = engine.createObject("Far");
  auto* c = a->addComponent<CircleCollider2D>();
  c->radius = 0.01f;
  // About the origin the inertia is near 3 * 600² = 1080000, while about its own centre it is 3 *
  // 0.01² / 2 = 0.00015. Subtracting numbers that far apart in float leaves nothing of the small
  // one.
  c->offset = {600, 0};
  auto* rb = a->addComponent<Rigidbody2D>();
  rb->mass = 3;
  steps(1);
  rb->addForce({3, 0}, ForceMode2D::Impulse);
  steps(10);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4);
}

TEST_F(Simulation, FrozenRotationIgnoresOffCentrePushes) {
  Physics2D::settings().gravity = {0, 0};
  for (bool frozen : {false, true}) {
    GameObject* a = engine.createObject("Box");
    a->addComponent<BoxCollider2D>();
    auto* rb = a->addComponent<Rigidbody2D>();
    rb->freezeRotation = frozen;
    steps(1);
    // The upward push acts half a unit right of the centre, so it both lifts the box and turns it,
    // unless the rotation is frozen.
    rb->addForceAtPosition({0, 5}, {0.5f, 0}, ForceMode2D::Impulse);
    steps(10);
    // Exact equality is meant: a frozen body must not turn at all, not even by rounding.
    if (frozen) EXPECT_EQ(eulerZDegrees(a->rotation()), 0);
    else EXPECT_GT(std::fabs(eulerZDegrees(a->rotation())), 1);
    EXPECT_GT(position2(*a).y, 0.5f);
    engine.destroy(a);
    steps(1);
  }
}

TEST_F(Simulation, FastSmallBodiesWithContinuousDetectionDoNotTunnel) {
  Physics2D::settings().gravity = {0, 0};
  wall("Thin", {0, 0}, {0.1f, 10});
  GameObject* bullet = ball("Bullet", {-5, 0}, 0.05f);
  auto* rb = bullet->getComponent<Rigidbody2D>();
  // Plain stepping would place the centre at -3.2, -1.4 and then 0.4, past the wall without ever
  // touching it in a sampled position.
  rb->continuous = true;
  rb->setVelocity({90, 0});  // 1.8 units per step, far more than the wall is thick
  steps(10);
  EXPECT_LT(position2(*bullet).x, 0);
}

TEST_F(Simulation, TimeScaleZeroHoldsEverything) {
  GameObject* a = ball("A", {0, 0}, 0.5f);
  // Frames still run, but no scaled time builds up for a fixed step, so gravity has no step to act
  // in.
  engine.time().timeScale = 0;
  steps(20);
  EXPECT_EQ(position2(*a).y, 0);
  EXPECT_EQ(world()->stepCount(), 0);
}

}  // namespace
}  // namespace lf
