// Point, circle and ray queries: what they find, in which order, and how
// layer masks, triggers and rays that start inside a collider count.
#include <gtest/gtest.h>

#include <cmath>

#include "support/physics_scene.h"

namespace lf {
namespace {

using test::PhysicsScene;

// The layer that separates High from the other colliders in the mask tests.
constexpr int kCats = 8;

class Queries : public PhysicsScene {
 protected:
  // Builds the world the tests share. Most shapes lie on the x axis, where their left edges are
  // Ell -10, Zone -6, Low -2, High 0, Circle 4 and Hidden 9; Rotated stands above and Scaled
  // below. Moving or resizing one changes the expected distances and names in several tests.
  Queries() {
    Physics2D::settings().setLayerName(kCats, "Cats");
    wall("Low", {0, 0}, {4, 4});
    wall("High", {1, 0}, {2, 2})->setLayer(kCats);  // later root: drawn on top
    GameObject* circle = engine.createObject("Circle");
    circle->setPosition({5, 0, 0});
    circle->addComponent<CircleCollider2D>()->radius = 1;
    triggerBox("Zone", {-5, 0}, {2, 2});
    // This layer is left out of the default query mask, so the box appears only when a test asks
    // for all layers.
    wall("Hidden", {10, 0}, {2, 2})->setLayer(kIgnoreRaycastLayer);
    GameObject* rotated = wall("Rotated", {0, 6}, {4, 0.5f});
    // The 4 x 0.5 box turned upright: it covers x -0.25 to 0.25 and y 4 to 8.
    rotated->setRotation(Quaternion::fromEulerZ(90));
    GameObject* scaled = engine.createObject("Scaled");
    scaled->setPosition({0, -6, 0});
    scaled->setLocalScale({3, 2, 1});  // the larger scale sizes a circle
    // The radius stays at its default of 0.5, so with the scale of 3 the circle reaches 1.5 from
    // its centre.
    scaled->addComponent<CircleCollider2D>();
    // A concave L: its notch (upper right) is empty.
    GameObject* ell = engine.createObject("Ell");
    // The points are relative to this position: the shape covers x -10 to -8 and y -0.5 to 1.5,
    // and the notch is the part right of -9 and above 0.5.
    ell->setPosition({-10, -0.5f, 0});
    ell->addComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  }

  // Joins the names with commas in the order found, so one text comparison checks both content and
  // order. Nothing found gives an empty text.
  static std::string names(const std::vector<Collider2D*>& colliders) {
    std::string out;
    for (Collider2D* c : colliders) out += (out.empty() ? "" : ",") + c->gameObject().name();
    return out;
  }
  static std::string names(const std::vector<RaycastHit2D>& hits) {
    std::string out;
    for (auto& h : hits) out += (out.empty() ? "" : ",") + h.gameObject()->name();
    return out;
  }
  // Names of what lies under a point, top-most first. The default mask skips Hidden.
  std::string at(Vector2 p, std::uint32_t mask = kDefaultRaycastLayers) {
    return names(Physics2D::overlapPointAll(engine, p, mask));
  }
};

TEST_F(Queries, PointQueriesFindWhatIsUnderThePointTopMostFirst) {
  struct Case {
    Vector2 p;
    std::uint32_t mask;
    const char* found;
  };
  const std::uint32_t cats = layerBit(kCats), plain = layerBit(kDefaultLayer);
  // Several points would be answered wrongly by a simpler test. (5.8, 0.8) is about 1.13 from the
  // circle's centre, (1.5, 6) would lie in Rotated if its rotation were ignored, and (0, -7.6) is
  // 1.6 below the centre of Scaled, just past its radius of 1.5.
  const Case cases[] = {
      {{1.5f, 0}, kDefaultRaycastLayers, "High,Low"},
      {{1.5f, 0}, plain, "Low"},
      {{1.5f, 0}, cats, "High"},
      {{2, 1}, kAllLayers, "High,Low"},  // on both edges
      {{-1.5f, 0}, kAllLayers, "Low"},
      {{5, 0.9f}, kAllLayers, "Circle"},
      {{5.8f, 0.8f}, kAllLayers, ""},  // inside the circle's box, outside the circle
      {{-5, 0}, kAllLayers, "Zone"},   // triggers answer queries
      {{10, 0}, kDefaultRaycastLayers, ""},
      {{10, 0}, kAllLayers, "Hidden"},
      {{0, 7.5f}, kAllLayers, "Rotated"},
      {{1.5f, 6}, kAllLayers, ""},
      {{1.4f, -6}, kAllLayers, "Scaled"},
      {{0, -7.6f}, kAllLayers, ""},
      {{-9.5f, 1}, kAllLayers, "Ell"},
      {{-8.5f, 0}, kAllLayers, "Ell"},
      {{-8.5f, 1}, kAllLayers, ""},  // the notch
      {{50, 50}, kAllLayers, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(at(k.p, k.mask), k.found) << k.p.x << ", " << k.p.y;
  // The single query returns the first entry of the full list, or null when there is none.
  EXPECT_EQ(Physics2D::overlapPoint(engine, {1.5f, 0})->gameObject().name(), "High");
  EXPECT_EQ(Physics2D::overlapPoint({1.5f, 0}), Physics2D::overlapPoint(engine, {1.5f, 0}));  // the running engine
  EXPECT_EQ(Physics2D::overlapPoint(engine, {50, 50}), nullptr);
}

TEST_F(Queries, TreeOrderDecidesWhatIsOnTop) {
  GameObject* parent = engine.createObject("Parent");
  GameObject* first = wall("First", {30, 0}, {2, 2}, parent);
  wall("Second", {30, 0}, {2, 2}, parent);
  GameObject* child = wall("Child", {30, 0}, {1, 1}, first);
  // Objects are drawn parent first, then its children, then the next sibling: First, Child,
  // Second. The last drawn is on top, so the list is that order reversed.
  EXPECT_EQ(at({30, 0}), "Second,Child,First");
  // First moves behind Second and takes Child along. The drawing order is now Second, First,
  // Child, and the query must see it without a step in between.
  first->setAsLastSibling();
  EXPECT_EQ(at({30, 0}), "Child,First,Second");
  (void)child;
}

TEST_F(Queries, SettingsCanHideTriggersFromQueries) {
  // Zone, the one trigger in this world, disappears from the answers.
  Physics2D::settings().queriesHitTriggers = false;
  EXPECT_EQ(at({-5, 0}), "");
  EXPECT_FALSE(Physics2D::raycast(engine, {-20, 0}, {1, 0}).collider->isTrigger);
}

TEST_F(Queries, RaysFindCollidersInOrderOfDistance) {
  // The ray starts at x -20, so each distance is the collider's left edge plus 20: Ell at -10
  // gives 10, Circle at 4 gives 24. Hidden also lies on the line but is masked out.
  auto hits = Physics2D::raycastAll(engine, {-20, 0}, {1, 0});
  EXPECT_EQ(names(hits), "Ell,Zone,Low,High,Circle");
  // The loop below reads five hits, so the test must stop here if there are fewer.
  ASSERT_EQ(hits.size(), 5u);
  struct Expect {
    float distance;
    Vector2 point, normal;
  };
  const Expect expected[] = {
      {10, {-10, 0}, {-1, 0}}, {14, {-6, 0}, {-1, 0}}, {18, {-2, 0}, {-1, 0}}, {20, {0, 0}, {-1, 0}}, {24, {4, 0}, {-1, 0}}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(hits[i].distance, expected[i].distance, 0.02f) << i;
    EXPECT_NEAR(hits[i].point.x, expected[i].point.x, 0.02f) << i;
    EXPECT_NEAR(hits[i].normal.x, expected[i].normal.x, 1e-4f) << i;
  }
  RaycastHit2D first = Physics2D::raycast(engine, {-20, 0}, {1, 0});
  EXPECT_EQ(first.gameObject()->name(), "Ell");
  // The direction's length does not matter; the distance limits the reach.
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {-20, 0}, {5, 0}, 15)), "Ell,Zone");
  // Ell is 10 away, just out of reach of 9.
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {-20, 0}, {1, 0}, 9)), "");
  // Masks.
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {-20, 0}, {1, 0}, Physics2D::kInfinity, layerBit(kCats))), "High");
  // At x -0.1 the ray passes left of High, which begins at 0, but still crosses Rotated, whose
  // left side is at -0.25.
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {-0.1f, 20}, {0, -1})), "Rotated,Low,Scaled");
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {10, 20}, {0, -1})), "");
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {10, 20}, {0, -1}, Physics2D::kInfinity, kAllLayers)), "Hidden");
  // Sideways through the rotated box's narrow side.
  RaycastHit2D side = Physics2D::raycast(engine, {-3, 7}, {1, 0});
  EXPECT_EQ(side.gameObject()->name(), "Rotated");
  // The height 7 lies within the upright box, so the hit is on its left side.
  EXPECT_NEAR(side.point.x, -0.25f, 0.02f);
  // A ray without a limit counts as 100000 long: from x -3 the hit is 2.75 away, a fraction of
  // 0.0000275.
  EXPECT_NEAR(side.fraction * 1e5f, side.distance, 0.1f);  // fraction of the longest ray
}

TEST_F(Queries, ARayThatStartsInsideHitsThatColliderFirst) {
  auto hits = Physics2D::raycastAll(engine, {-1, 0}, {1, 0});
  EXPECT_EQ(names(hits), "Low,High,Circle");
  ASSERT_FALSE(hits.empty());
  // A ray that starts inside reports its own start: distance 0, the starting point, and a normal
  // pointing back against the direction.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, (Vector2{-1, 0}));
  EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
  // High begins at x 0, one unit from the start.
  EXPECT_NEAR(hits[1].distance, 1, 0.02f);
  // Starting inside two at once: both at distance 0, top-most first.
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {1.5f, 0}, {0, 1})), "High,Low");
  // With this off, Low is left out altogether, and the colliders further along are still found.
  Physics2D::settings().queriesStartInColliders = false;
  EXPECT_EQ(names(Physics2D::raycastAll(engine, {-1, 0}, {1, 0})), "High,Circle");
}

TEST_F(Queries, AZeroRayIsAPointQuery) {
  // No direction, no distance, and values so small that they vanish: the square of 1e-30 is below
  // what a float can hold, so a length computed from it comes out as 0 and must not be divided by.
  for (auto [dir, distance] : {std::pair{Vector2{0, 0}, Physics2D::kInfinity}, std::pair{Vector2{1, 0}, 0.0f},
                               std::pair{Vector2{1, 0}, 1e-30f}, std::pair{Vector2{1e-30f, 0}, 1e-30f}}) {
    auto hits = Physics2D::raycastAll(engine, {1.5f, 0}, dir, distance);
    EXPECT_EQ(names(hits), "High,Low");
    // The hits come in the order of a point query because all distances are equal.
    for (auto& h : hits) EXPECT_EQ(h.distance, 0);
  }
  EXPECT_FALSE(Physics2D::raycast(engine, {40, 40}, {0, 0}));
}

TEST_F(Queries, CircleQueriesFindEveryOverlappingCollider) {
  struct Case {
    Vector2 center;
    float radius;
    const char* found;
  };
  // The fifth case is tight: the circle at (-0.5, 2.5) is about 1.52 from the nearest corner of
  // Rotated and 1.58 from that of High, so a radius of 1.55 takes the first and misses the second.
  // In the notch the nearest edge is 0.5 away, which lies between 0.3 and 0.6.
  const Case cases[] = {
      {{0, 0}, 3, "High,Low"},
      {{5, 1.8f}, 1, "Circle"},
      {{5, 2.1f}, 1, ""},
      {{-1, 0}, 0, "Low"},  // no radius: a point
      {{-0.5f, 2.5f}, 1.55f, "Rotated,Low"},
      {{-8.5f, 1}, 0.3f, ""},  // inside the notch
      {{-8.5f, 1}, 0.6f, "Ell"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(names(Physics2D::overlapCircleAll(engine, k.center, k.radius)), k.found)
        << k.center.x << ", " << k.center.y << " r " << k.radius;
}

TEST_F(Queries, CollidersKnowTheirBoundsAndWhetherAPointIsInside) {
  struct Case {
    const char* name;
    Vector2 center, extents;
  };
  // Extents are half sizes, measured in the world after rotation and scale. The centre may differ
  // from the object's position: Ell stands at (-10, -0.5), but its box is centred on (-9, 0.5).
  for (Case k : {Case{"Low", {0, 0}, {2, 2}}, Case{"Rotated", {0, 6}, {0.25f, 2}}, Case{"Scaled", {0, -6}, {1.5f, 1.5f}},
                 Case{"Ell", {-9, 0.5f}, {1, 1}}}) {
    Bounds2D b = engine.find(k.name)->getComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.center.x, k.center.x, 1e-4) << k.name;
    EXPECT_NEAR(b.center.y, k.center.y, 1e-4) << k.name;
    EXPECT_NEAR(b.extents.x, k.extents.x, 1e-4) << k.name;
    EXPECT_NEAR(b.extents.y, k.extents.y, 1e-4) << k.name;
  }
  auto* rotated = engine.find("Rotated")->getComponent<Collider2D>();
  EXPECT_TRUE(rotated->overlapPoint({0, 7.9f}));
  EXPECT_FALSE(rotated->overlapPoint({1, 6}));
  auto* ell = engine.find("Ell")->getComponent<Collider2D>();
  EXPECT_TRUE(ell->overlapPoint({-9.5f, 1}));
  // This point is inside the bounds of Ell but in its notch, so the shape itself must be tested
  // and not its box.
  EXPECT_FALSE(ell->overlapPoint({-8.5f, 1}));
  rotated->setEnabled(false);
  EXPECT_FALSE(rotated->overlapPoint({0, 7.9f}));  // out of the world
}

TEST_F(Queries, ObjectsBeingDestroyedOrDisabledAreNotFound) {
  // Not flushed: the object is only marked for destruction, and queries must already pass over it.
  engine.destroy(engine.find("High"));
  EXPECT_EQ(at({1.5f, 0}), "Low");
  engine.find("Low")->getComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(at({1.5f, 0}), "");
  engine.find("Circle")->setActive(false);
  // Reaches from y 10 down to -5 at x 5, where Circle was the only collider.
  EXPECT_FALSE(Physics2D::raycast(engine, {5, 10}, {0, -1}, 15));
}

// A query in an engine without colliders must answer with nothing and leave the engine as it was.
TEST(QueriesWithoutWorld, FindNothingAndMakeNoWorld) {
  Engine engine;
  engine.createObject("Plain");
  EXPECT_EQ(Physics2D::overlapPoint(engine, {0, 0}), nullptr);
  EXPECT_TRUE(Physics2D::overlapCircleAll(engine, {0, 0}, 5).empty());
  EXPECT_FALSE(Physics2D::raycast(engine, {0, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::pickWorldObject(engine, {0, 0}), nullptr);
  // Asking must not create the physics world as a side effect, nor add a helper object to the
  // roots, which the next line checks.
  EXPECT_EQ(PhysicsWorld2D::of(engine), nullptr);
  EXPECT_EQ(engine.roots().size(), 1u);
}

TEST(LayerNames, NameMaskAndMatrix) {
  // The settings are shared by the whole program, so the test starts from the defaults and
  // restores them at the end; otherwise the name on layer 10 would reach other tests.
  Physics2D::resetSettings();
  PhysicsSettings2D& s = Physics2D::settings();
  EXPECT_EQ(Physics2D::nameToLayer("Default"), 0);
  EXPECT_EQ(Physics2D::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Physics2D::nameToLayer("UI"), 5);
  // An unknown or empty name gives -1, which layerBit() turns into an empty mask.
  EXPECT_EQ(Physics2D::nameToLayer("BtnBorrar"), -1);
  EXPECT_EQ(Physics2D::nameToLayer(""), -1);
  s.setLayerName(10, "BtnBorrar");
  EXPECT_EQ(Physics2D::nameToLayer("BtnBorrar"), 10);
  // Names that do not exist add no bit: layers 10 and 5 give 1024 + 32, and Nope is passed over.
  EXPECT_EQ(Physics2D::getMask({"BtnBorrar", "UI", "Nope"}), (1u << 10) | (1u << 5));
  EXPECT_EQ(layerBit(31), 1u << 31);
  // Shifting a 32-bit value by 32 or by a negative number is undefined in C++, so layers outside 0
  // to 31 have to be caught and give 0.
  EXPECT_EQ(layerBit(32), 0u);
  EXPECT_EQ(layerBit(-1), 0u);
  EXPECT_TRUE(s.layersCollide(3, 31));
  // Set for (3, 31) and asked for (31, 3): the matrix stays symmetric.
  s.ignoreLayerCollision(3, 31);
  EXPECT_FALSE(s.layersCollide(31, 3));
  EXPECT_EQ(s.collisionMask(3), kAllLayers & ~(1u << 31));
  // The third argument turns the pair back on, here with the layers in the other order.
  s.ignoreLayerCollision(31, 3, false);
  EXPECT_TRUE(s.layersCollide(3, 31));
  // A layer out of range collides with nothing.
  EXPECT_FALSE(s.layersCollide(3, 40));
  Physics2D::resetSettings();
  EXPECT_EQ(Physics2D::nameToLayer("BtnBorrar"), -1);
}

// An interface object's collider lies on the side of its pivot its picture
// does: mirrored with the interface for a right-to-left language, unless the
// object keeps left to right; world objects never mirror.
TEST_F(Queries, CollidersOfMirroredInterfaceObjectsMirrorWithThem) {
  // Makes a 2 x 2 box whose offset puts it up and to the right of the pivot: at x 30 it covers x
  // 30 to 32 and y 20 to 22. With rect set the object becomes an interface object, and only those
  // can mirror.
  auto boxAt = [&](const char* name, float x, bool rect) {
    GameObject* o = engine.createObject(name);
    if (rect) o->ensureRect();
    o->setPosition({x, 20, 0});
    auto* box = o->addComponent<BoxCollider2D>();
    box->size = {2, 2};
    box->offset = {1, 1};
    return o;
  };
  boxAt("Bin", 30, true);
  boxAt("Kept", 40, true)->rect()->keepsLeftToRight = true;
  boxAt("World", 50, false);
  EXPECT_EQ(at({31, 21}), "Bin");
  // Bin now covers x 28 to 30, so 29 hits and 31 misses. No step runs in between: the query must
  // follow the change by itself.
  engine.setLayoutMirrored(true);
  EXPECT_EQ(at({29, 21}), "Bin") << "mirrored to the other side of the pivot";
  EXPECT_EQ(at({31, 21}), "");
  EXPECT_EQ(at({41, 21}), "Kept");
  EXPECT_EQ(at({51, 21}), "World");
  // Switching back restores the old side, so mirroring must not alter the stored offset for good.
  engine.setLayoutMirrored(false);
  EXPECT_EQ(at({31, 21}), "Bin");
}

}  // namespace
}  // namespace lf
