// Physics components as scene data sets them (their kinds come with the
// scene list's type registration).
#include <gtest/gtest.h>

#if LF_HAVE_PHYSICS
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scenedata/scene_loader.h"
#include "scenes/scene_list.h"

namespace lf::scenedata {
namespace {

// Loads short JSON scenes into a fresh Engine and checks that collider and rigidbody settings
// reach the component fields, and that wrong ones come back as errors. The types are registered
// before the loader reads the text, so that names such as "CircleCollider2D" are known to it. The
// path passed along with the text comes back at the start of each error's text. The checks then
// look objects up by name.
TEST(PhysicsKinds, CollidersAndBodiesTakeTheirSettings) {
  scenes::registerTypes();
  Engine engine;
  SceneLoader loader({LF_TEST_ASSET_ROOT});
  auto errors = loader.loadText(engine, R"({"objects": [
    {"name": "Ball", "position": [1, 2], "components": [
      {"type": "CircleCollider2D", "radius": 0.75, "offset": [0.1, 0], "isTrigger": true,
       "material": {"bounciness": 0.8, "friction": 0.1}},
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2, "gravityScale": 0, "freezeRotation": true,
       "velocity": [3, -1]}]},
    {"name": "Floor", "components": [{"type": "BoxCollider2D", "size": [10, 0.5]}]},
    {"name": "Ramp", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [2, 0], [2, 1]]}]}
  ]})", "scenes/physics.json");
  // Collected so that a failing assert prints what the loader objected to. The assert also ends
  // the test before the find() results below are dereferenced.
  std::string all;
  for (auto& e : errors) all += e.text() + "\n";
  ASSERT_TRUE(errors.empty()) << all;

  auto* circle = engine.find("Ball")->getComponent<CircleCollider2D>();
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->radius, 0.75f);
  EXPECT_EQ(circle->offset, (Vector2{0.1f, 0}));
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_FLOAT_EQ(circle->material.bounciness, 0.8f);
  EXPECT_FLOAT_EQ(circle->material.friction, 0.1f);
  auto* body = engine.find("Ball")->getComponent<Rigidbody2D>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_FLOAT_EQ(body->gravityScale, 0);
  EXPECT_TRUE(body->freezeRotation);
  // No frame runs between loading and this check, so the value is the one from the scene text.
  EXPECT_EQ(body->velocity(), (Vector2{3, -1}));
  EXPECT_EQ(engine.find("Floor")->getComponent<BoxCollider2D>()->size, (Vector2{10, 0.5f}));
  EXPECT_EQ(engine.find("Ramp")->getComponent<PolygonCollider2D>()->points.size(), 3u);
}

TEST(PhysicsKinds, MistakesInAMaterialAreReported) {
  scenes::registerTypes();
  Engine engine;
  SceneLoader loader({LF_TEST_ASSET_ROOT});
  auto errors = loader.loadText(engine, R"({"objects": [{"name": "B", "components": [
      {"type": "CircleCollider2D", "material": {"bounce": 1}},
      {"type": "Rigidbody2D", "bodyType": "Floating"}]}]})", "scenes/p.json");
  // One error per component: the bad material key does not keep the Rigidbody2D after it from
  // being read. The assert also guards the two indexed reads.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text(), "scenes/p.json: B: CircleCollider2D.material: unknown setting \"bounce\"");
  // The message lists the accepted names, so only that part is searched for.
  EXPECT_NE(errors[1].message.find("expected one of Dynamic, Kinematic, Static"), std::string::npos);
}

}  // namespace
}  // namespace lf::scenedata
#endif
