// The world's bookkeeping: bodies following transforms moved by code,
// outlines following settings and scale, bodies leaving with their objects,
// a fresh world for each scene, templates, the world picker and bad shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/graphics.h"
#include "platform/services/log.h"
#include "support/physics_scene.h"

namespace lf {
namespace {

using test::PhysicsScene;
using test::position2;

using World = PhysicsScene;

// Returns the name of the collider found at the point over all layers, or an empty string when
// there is none.
std::string hitName(Engine& engine, Vector2 p) {
  Collider2D* c = Physics2D::overlapPoint(engine, p, kAllLayers);
  return c ? c->gameObject().name() : "";
}

TEST_F(World, MovingAnObjectByCodeMovesItsBody) {
  GameObject* box = wall("Box", {0, 0}, {1, 1});
  EXPECT_EQ(hitName(engine, {0, 0}), "Box");
  // No step in between: queries see the new place at once.
  box->setPosition({5, 5, 0});
  EXPECT_EQ(hitName(engine, {0, 0}), "");
  EXPECT_EQ(hitName(engine, {5, 5}), "Box");
  box->setRotation(Quaternion::fromEulerZ(45));
  // A unit square's half diagonal is 0.707, so the turned corner reaches 5.707. The unturned box
  // ended at 5.5, so this point is hit only if the rotation reached the body.
  EXPECT_EQ(hitName(engine, {5.65f, 5}), "Box");  // a corner now points right
  // Through a parent.
  GameObject* parent = engine.createObject("Parent");
  GameObject* child = wall("Child", {0, 0}, {1, 1}, parent);
  // Only the parent is moved, so the child's body must follow a change in its world position that
  // its own local position does not show.
  parent->setPosition({-7, 0, 0});
  EXPECT_EQ(hitName(engine, {-7, 0}), "Child");
  EXPECT_EQ(position2(*child).x, -7);
}

TEST_F(World, ATeleportedDynamicBodyGoesOnFromItsNewPlace) {
  GameObject* a = ball("A", {0, 0}, 0.5f);
  auto* rb = a->getComponent<Rigidbody2D>();
  steps(25);
  // Half a second of fall gives about -4.9, a speed that would clearly be missed if the teleport
  // reset it.
  float vy = rb->velocity().y;
  EXPECT_LT(vy, -2);
  a->setPosition({20, 10, 0});
  steps(1);
  EXPECT_NEAR(a->position().x, 20, 1e-4);
  // Box2D updates the velocity before the position, so the step already uses the new speed: 10 +
  // (-4.905 - 0.196) * 0.02 is about 9.898.
  EXPECT_NEAR(a->position().y, 10 + (vy - 9.81f * 0.02f) * 0.02f, 1e-3);  // it kept its speed
  EXPECT_NEAR(rb->position().y, a->position().y, 1e-5);
}

TEST_F(World, ASleepingBodyWakesWhenWhatHoldsItGoesOrItIsMoved) {
  struct Case {
    const char* how;
    void (*act)(GameObject* floor, GameObject* ball);
  };
  const Case cases[] = {
      {"floor disabled", [](GameObject* f, GameObject*) { f->getComponent<Collider2D>()->setEnabled(false); }},
      {"floor moved away", [](GameObject* f, GameObject*) { f->setPosition({100, 0, 0}); }},
      {"floor shrunk", [](GameObject* f, GameObject*) { f->getComponent<BoxCollider2D>()->size = {0.1f, 1}; f->setPosition({3, -5.5f, 0}); }},
      {"ball lifted", [](GameObject*, GameObject* b) { b->setPosition({0, 5, 0}); }},
  };
  for (const Case& k : cases) {
    GameObject* floor = wall("Floor", {0, -5.5f}, {10, 1});
    // The ball starts 0.1 above its resting height of -4.5, so it settles quickly and has most of
    // the three seconds to fall asleep.
    GameObject* a = ball("A", {0, -4.4f}, 0.5f);
    steps(150);
    // An awake ball would fall anyway and prove nothing about waking, so the case stops here if it
    // is not asleep.
    ASSERT_TRUE(a->getComponent<Rigidbody2D>()->isSleeping()) << k.how;
    float y = a->position().y;
    k.act(floor, a);
    steps(25);
    EXPECT_FALSE(a->getComponent<Rigidbody2D>()->isSleeping()) << k.how;
    // The lifted ball starts at 5 and falls about 1.28 in half a second, to about 3.72, which is
    // under the limit of 4.
    EXPECT_LT(a->position().y, std::max(y, 5.0f) - 1) << k.how;
    engine.destroy(floor);
    engine.destroy(a);
    steps(1);
  }
}

TEST_F(World, OutlinesFollowTheirSettingsAndTheObjectsScale) {
  GameObject* o = engine.createObject("Round");
  auto* circle = o->addComponent<CircleCollider2D>();
  circle->radius = 1;
  EXPECT_EQ(hitName(engine, {1.5f, 0}), "");
  circle->radius = 2;
  EXPECT_EQ(hitName(engine, {1.5f, 0}), "Round");
  circle->offset = {10, 0};
  EXPECT_EQ(hitName(engine, {1.5f, 0}), "");
  EXPECT_EQ(hitName(engine, {11.5f, 0}), "Round");
  o->setLocalScale({0.5f, 0.5f, 1});  // the offset scales too: centre at 5, radius 1
  // The scaled circle covers x from 4 to 6, so 5.9 lies inside it. An unscaled offset would still
  // have its centre at 10.
  EXPECT_EQ(hitName(engine, {5.9f, 0}), "Round");
  EXPECT_EQ(hitName(engine, {11.5f, 0}), "");

  GameObject* b = wall("Box", {0, 20}, {1, 1});
  auto* box = b->getComponent<BoxCollider2D>();
  box->size = {6, 1};
  // A width of 6 reaches 3 to each side, while the earlier width of 1 ended at 0.5.
  EXPECT_EQ(hitName(engine, {2.9f, 20}), "Box");
  box->isTrigger = true;
  // Triggers are found by point queries too, and the flag is changed without adding the collider
  // anew.
  EXPECT_TRUE(Physics2D::overlapPoint(engine, {2.9f, 20})->isTrigger);
  // A second collider on the same object. Its points are local, so with the object at y = 20 the
  // tip stands at 25. The box covers just 19.5 to 20.5, so hits at 24 and 16 must come from the
  // polygon.
  auto* poly = b->addComponent<PolygonCollider2D>();
  poly->points = {{-1, 3}, {1, 3}, {0, 5}};
  EXPECT_EQ(hitName(engine, {0, 24}), "Box");
  // These points run clockwise, unlike the first set, so the outline must work in either
  // direction.
  poly->points = {{-1, -3}, {1, -3}, {0, -5}};
  EXPECT_EQ(hitName(engine, {0, 24}), "");
  EXPECT_EQ(hitName(engine, {0, 16}), "Box");
}

TEST_F(World, MirroringAnObjectMirrorsItsOutline) {
  GameObject* o = engine.createObject("Part");
  auto* box = o->addComponent<BoxCollider2D>();
  box->offset = {2, 0};
  EXPECT_EQ(hitName(engine, {2, 0}), "Part");
  // Turning about the vertical axis maps (x, y) to (-x, y), which in the plane is a mirroring and
  // not a rotation. An angle about z could not express it, so the offset of 2 must land at -2.
  o->setLocalRotation({0, -1, 0, 0});  // the half turn about the vertical axis
  EXPECT_EQ(hitName(engine, {2, 0}), "");
  EXPECT_EQ(hitName(engine, {-2, 0}), "Part");
}

TEST_F(World, ChangingAnObjectsLayerChangesWhichMasksFindIt) {
  GameObject* o = wall("Box", {0, 0}, {1, 1});
  // A new object starts on layer 0.
  EXPECT_NE(Physics2D::overlapPoint(engine, {0, 0}, layerBit(0)), nullptr);
  o->setLayer(12);
  EXPECT_EQ(Physics2D::overlapPoint(engine, {0, 0}, layerBit(0)), nullptr);
  EXPECT_NE(Physics2D::overlapPoint(engine, {0, 0}, layerBit(12)), nullptr);
}

TEST_F(World, BodiesLeaveWithTheirCollidersAndObjects) {
  GameObject* a = ball("A", {0, 0}, 0.5f);
  GameObject* b = wall("B", {5, 0}, {1, 1});
  ASSERT_NE(world(), nullptr);
  // A collider without a Rigidbody2D has a fixed body of its own in the world, so the wall counts
  // as well as the ball.
  EXPECT_EQ(world()->bodyCount(), 2);
  EXPECT_EQ(world()->colliderCount(), 2);

  // Enabling, disabling and activating change the world at once, unlike destroying, which waits
  // for the frame's end.
  b->getComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(world()->bodyCount(), 1);
  b->getComponent<Collider2D>()->setEnabled(true);
  EXPECT_EQ(world()->bodyCount(), 2);
  b->setActive(false);
  EXPECT_EQ(world()->bodyCount(), 1);
  b->setActive(true);
  EXPECT_EQ(hitName(engine, {5, 0}), "B");

  // Destroying waits for the end of the frame, then the body is gone.
  engine.destroy(b);
  EXPECT_EQ(world()->bodyCount(), 2);
  steps(1);
  EXPECT_EQ(world()->bodyCount(), 1);
  EXPECT_EQ(hitName(engine, {5, 0}), "");

  // Without its rigid body the ball is a fixed collider: it stops falling.
  engine.destroy(a->getComponent<Rigidbody2D>());
  steps(1);
  // The count stays at 1 because the collider left behind is still held by a body, now a fixed
  // one.
  EXPECT_EQ(world()->bodyCount(), 1);
  float y = a->position().y;
  steps(10);
  // Exact equality is meant: a fixed collider must not move at all.
  EXPECT_EQ(a->position().y, y);
  engine.destroy(a);
  steps(1);
  EXPECT_EQ(world()->bodyCount(), 0);
}

TEST_F(World, ARigidBodyWithoutCollidersStillFalls) {
  GameObject* o = engine.createObject("Bare");
  o->addComponent<Rigidbody2D>();
  steps(50);
  // The body has mass to fall with even though no outline gives it any. Summing 50 steps gives
  // about -5.0, within the tolerance.
  EXPECT_NEAR(o->position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_EQ(world()->bodyCount(), 1);
}

TEST_F(World, ACollidersBodyIsTheOneOnItsOwnObjectAndAParentsIsNamedInTheLog) {
  // The capture must exist before the objects are made, because the message is logged as soon as
  // the child's collider is added.
  lf::log::Capture capture;
  GameObject* a = ball("A", {0, 0}, 0.5f);
  GameObject* child = engine.createObject("Picture", a);
  child->addComponent<BoxCollider2D>();
  EXPECT_TRUE(capture.contains("\"Picture\" does not move with the Rigidbody2D of \"A\""));
  EXPECT_EQ(child->getComponent<Collider2D>()->attachedRigidbody(), nullptr);
  // The child's collider gets a fixed body of its own beside the ball's dynamic one, which is why
  // it does not move with the parent.
  EXPECT_EQ(world()->bodyCount(), 2);
}

TEST_F(World, ASecondRigidBodyOnOneObjectIsIgnored) {
  lf::log::Capture capture;
  GameObject* a = ball("A", {0, 0}, 0.5f);
  auto* second = a->addComponent<Rigidbody2D>();
  EXPECT_TRUE(capture.contains("\"A\" has two Rigidbody2D"));
  EXPECT_FALSE(second->inWorld());
  EXPECT_TRUE(a->getComponent<Rigidbody2D>()->inWorld());
  EXPECT_EQ(world()->bodyCount(), 1);
  // Removing the ignored component must leave the first one's body in place.
  engine.destroy(second);
  steps(1);
  EXPECT_TRUE(a->getComponent<Rigidbody2D>()->inWorld());
}

TEST_F(World, TemplatesHaveNoBodiesAndTheirCopiesDo) {
  GameObject* bubble = engine.createTemplate("Bubble");
  bubble->addComponent<CircleCollider2D>()->radius = 0.5f;
  auto* rb = bubble->addComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->setVelocity({1, 0});
  // A world is made when the first body needs one, so after building just a template there is
  // still none.
  EXPECT_EQ(world(), nullptr);
  GameObject* copy = engine.instantiate(*bubble, nullptr, {3, 3, 0}, Quaternion::identity());
  ASSERT_NE(world(), nullptr);
  EXPECT_EQ(world()->bodyCount(), 1);
  EXPECT_EQ(hitName(engine, {3, 3}), "Bubble");
  auto* copyBody = copy->getComponent<Rigidbody2D>();
  EXPECT_TRUE(copyBody->inWorld());
  EXPECT_EQ(copyBody->gravityScale, 0);
  // The velocity was set on a template that is in no world, so it has to be stored in the
  // component and copied with it.
  EXPECT_EQ(copyBody->velocity(), (Vector2{1, 0}));
  EXPECT_FALSE(bubble->getComponent<Collider2D>()->inWorld());
  steps(50);
  EXPECT_NEAR(copy->position().x, 4, 1e-3);
  // The template itself has not moved, although its copy travelled one unit.
  EXPECT_EQ(bubble->localPosition(), (Vector3{}));
}

TEST_F(World, EachSceneLoadStartsAFreshWorldAndKeptObjectsMoveIn) {
  Physics2D::settings().gravity = {0, 0};
  engine.scenes().add(0, "walls", [](Engine& e) {
    GameObject* w = e.createObject("OldWall");
    w->addComponent<BoxCollider2D>()->size = {2, 2};
  });
  engine.scenes().add(1, "empty", [](Engine& e) { e.createObject("Nothing"); });
  engine.scenes().add(2, "more", [](Engine& e) {
    GameObject* w = e.createObject("NewWall");
    w->setPosition({10, 0, 0});
    w->addComponent<BoxCollider2D>();
  });
  ASSERT_TRUE(engine.scenes().loadNow(0));
  PhysicsWorld2D* first = world();
  ASSERT_NE(first, nullptr);
  // The reference turns empty when its target is destroyed, so it can be tested after the load.
  // The raw pointer could not: it would dangle, and a new world might even get the same address.
  Ref<PhysicsWorld2D> firstRef(first);
  GameObject* keeper = ball("Keeper", {-20, 0}, 0.5f);
  keeper->getComponent<Rigidbody2D>()->setVelocity({0, 3});
  engine.dontDestroyOnLoad(keeper);
  listen(keeper);
  // As a trigger the ball passes through the wall without bouncing, so its speed of 3 is still
  // intact for the check in the next scene.
  keeper->getComponent<Collider2D>()->isTrigger = true;
  // Puts the 2 by 2 wall over the ball, so the next steps report the enter.
  engine.find("OldWall")->setPosition({-20, 0, 0});
  steps(2);
  EXPECT_EQ(linesWith("Keeper:trigger-enter:OldWall").size(), 1u);
  lines.clear();

  // A scene with no collider of its own: the kept ball gets a world anyway.
  ASSERT_TRUE(engine.scenes().loadNow(1));
  EXPECT_FALSE(firstRef);  // the old world went with its scene
  PhysicsWorld2D* second = world();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->bodyCount(), 1);
  EXPECT_EQ(hitName(engine, {0, 0}), "");
  float y = keeper->position().y;
  steps(50);
  // 50 steps are one second, so a ball that kept its speed of 3 has risen by 3.
  EXPECT_NEAR(keeper->position().y, y + 3, 1e-3);  // still moving at its speed
  // It heard the old wall go, once, and nothing of it since.
  EXPECT_EQ(lines, (std::vector<std::string>{"Keeper:trigger-exit:OldWall"}));

  ASSERT_TRUE(engine.scenes().loadNow(2));
  PhysicsWorld2D* third = world();
  ASSERT_NE(third, nullptr);
  // The kept ball and the new wall. The count would be off if the ball had stayed behind or been
  // added twice.
  EXPECT_EQ(third->bodyCount(), 2);
  EXPECT_EQ(hitName(engine, {10, 0}), "NewWall");
  EXPECT_TRUE(keeper->getComponent<Rigidbody2D>()->inWorld());
  EXPECT_EQ(third->stepCount(), 0);
}

TEST_F(World, TheWorldLivesOnARootObjectOfItsScene) {
  wall("Box", {0, 0}, {1, 1});
  GameObject* holder = engine.find(PhysicsWorld2D::kObjectName);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->parent(), nullptr);
  EXPECT_EQ(holder->getComponent<PhysicsWorld2D>(), world());
  // Its steps follow the engine's fixed step.
  steps(7);
  EXPECT_EQ(world()->stepCount(), 7);
  // One long frame of 0.1 seconds is worked off as five fixed steps of 0.02, so the count goes
  // from 7 to 12.
  engine.frame(0.1f);
  EXPECT_EQ(world()->stepCount(), 12);
}

TEST_F(World, BadOutlinesAndPlacesFindNothingAndBreakNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  GameObject* o = engine.createObject("Flat");
  // No width means no area, so the box gives no outline to hit; the same holds for the zero radius
  // and the three polygons below.
  o->addComponent<BoxCollider2D>()->size = {0, 4};
  o->addComponent<CircleCollider2D>()->radius = 0;
  o->addComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 1}, {2, 2}};  // a line
  o->addComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}};
  o->addComponent<PolygonCollider2D>()->points = {};
  GameObject* lost = ball("Lost", {nan, 0}, 0.5f);
  GameObject* squashed = ball("Squashed", {3, 3}, 0.5f);
  squashed->setLocalScale({0, 0, 1});
  GameObject* far = wall("Far", {1e30f, 0}, {1, 1});
  GameObject* huge = wall("Huge", {0, 30}, {1, 1});
  huge->setLocalScale({1e30f, 1e30f, 1});
  // The steps run with all the broken objects present, to show that they do not disturb the
  // simulation.
  steps(10);
  EXPECT_EQ(hitName(engine, {0, 0}), "");
  EXPECT_EQ(hitName(engine, {1, 1}), "");
  EXPECT_EQ(hitName(engine, {3, 3}), "");
  // This ray runs along y = 1, straight through the height of the flat box and the polygon on a
  // line, and must report neither.
  EXPECT_TRUE(Physics2D::raycastAll(engine, {-10, 1}, {1, 0}).empty());
  EXPECT_TRUE(Physics2D::raycastAll(engine, {nan, 0}, {1, 0}).empty());
  EXPECT_TRUE(Physics2D::overlapPointAll(engine, {nan, nan}).empty());
  EXPECT_TRUE(Physics2D::overlapPointAll(engine, {1e30f, 0}).empty());
  EXPECT_TRUE(Physics2D::overlapCircleAll(engine, {0, 0}, 1e30f).empty());
  EXPECT_EQ(hitName(engine, {0, 30}), "");
  EXPECT_TRUE(Physics2D::raycastAll(engine, {-1e30f, 0}, {1, 0}).empty());
  // An object that was too far out for a body gets one once it is moved to a usable place.
  far->setPosition({-30, 0, 0});
  EXPECT_EQ(hitName(engine, {-30, 0}), "Far");
  // Mended later, they take part again.
  o->getComponent<BoxCollider2D>()->size = {1, 4};
  lost->setPosition({-3, 0, 0});
  squashed->setLocalScale({1, 1, 1});
  EXPECT_EQ(hitName(engine, {0, 0}), "Flat");
  // The ball is dynamic and may move while stepping, so the query uses its current height instead
  // of a fixed number.
  EXPECT_EQ(hitName(engine, {-3, lost->position().y}), "Lost");
  EXPECT_EQ(hitName(engine, {3, squashed->position().y}), "Squashed");
}

TEST_F(World, TheEngineCanGoWithTheWorldStillFull) {
  // A second engine of its own lets the test choose the moment of destruction and check that it is
  // survived, rather than leaving it to the fixture.
  auto engine2 = std::make_unique<Engine>();
  for (int i = 0; i < 5; ++i) {
    std::string name = "B";
    name += std::to_string(i);
    GameObject* o = engine2->createObject(name);
    o->setPosition({float(i), 0, 0});
    o->addComponent<CircleCollider2D>();
    o->addComponent<Rigidbody2D>();
    // Kept objects outlast a scene while the world goes with its scene, so neither can rely on the
    // other still being there during teardown.
    engine2->dontDestroyOnLoad(o);
  }
  engine2->frame(0.02f);
  EXPECT_EQ(PhysicsWorld2D::of(*engine2)->bodyCount(), 5);
  engine2.reset();
  // Getting this far is the result: a use of a destroyed world or body could crash in the reset
  // above.
  SUCCEED();
}

class WorldPicker : public PhysicsScene {};

TEST_F(WorldPicker, FindsTheTopMostWorldObjectUnderThePoint) {
  GameObject* back = wall("Back", {0, 0}, {4, 4});
  // Made after Back, so it is drawn over it. It covers x from 0 to 2: the point at 1.5 lies in
  // both walls, the one at -1.5 in Back alone.
  wall("Front", {1, 0}, {2, 2});
  wall("Unpickable", {5, 0}, {2, 2})->setLayer(kIgnoreRaycastLayer);
  // An overlay canvas lives in canvas units: a collider on it is no world object.
  GameObject* overlay = engine.createObject("Overlay");
  overlay->ensureRect();
  overlay->addComponent<Canvas>();
  // Spans x from -51 to 49 and y from -50 to 50, so it lies under every point picked below. The
  // empty result at (30, 30) shows that the picker leaves it out.
  wall("Cat", {-1, 0}, {100, 100}, overlay);
  // A camera canvas is mapped into the world.
  GameObject* camera = engine.createObject("CameraCanvas");
  camera->ensureRect();
  camera->addComponent<Canvas>()->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  wall("Sticker", {-10, 0}, {2, 2}, camera);

  struct Case {
    Vector2 at;
    const char* picked;
  };
  for (Case k : {Case{{1.5f, 0}, "Front"}, Case{{-1.5f, 0}, "Back"}, Case{{5, 0}, ""}, Case{{-10, 0}, "Sticker"},
                 Case{{30, 30}, ""}}) {
    GameObject* picked = Physics2D::pickWorldObject(engine, k.at);
    EXPECT_EQ(picked ? picked->name() : "", k.picked) << k.at.x;
  }
  back->setAsLastSibling();
  EXPECT_EQ(Physics2D::pickWorldObject(engine, {-1.5f, 0})->name(), "Back");
  // Queries in canvas units still find the overlay's colliders, on top.
  EXPECT_EQ(hitName(engine, {-40, 40}), "Cat");
  // Back was just made the last sibling and lies under this point too, yet the overlay's collider
  // still comes first.
  EXPECT_EQ(hitName(engine, {-1.5f, 0}), "Cat");
}

}  // namespace
}  // namespace lf
