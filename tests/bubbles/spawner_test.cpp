// Where and what the spawner places, with a fixed seed: positions spread
// evenly over the play area, kinds and targets drawn evenly, and a crowded
// area that still ends its search.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "bubbles/burbuja.h"
#include "bubbles/mundos.h"
#include "bubbles/objetivo_juego.h"
#include "platform/physics/physics.h"
#include "platform/ui/layout.h"
#include "bubbles/support/bubbles_scene.h"

namespace lf {
namespace {

using testing::BubblesScene;

// Pearson's statistic of observed counts against equal expectations.
double chiSquared(const std::vector<int>& counts) {
  double total = 0;
  for (int c : counts) total += c;
  // The counts must sum above zero, or this divides zero by zero. Counts of 30 and 50 expect 40
  // each and give 2.5 + 2.5 = 5; equal counts give 0.
  double expected = total / double(counts.size()), chi = 0;
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

// Loads the scene without starting a game, so the tests run the spawn cycles themselves. The fixed
// seed makes the drawn places repeat from run to run, so the statistical limits below do not pass
// one day and fail the next.
class SpawnerTest : public ::testing::Test {
 protected:
  BubblesScene s{77};
  void SetUp() override { s.load(); }
  Bounds2D inner() {
    // The play area inside the walls' faces.
    auto b = [&](const char* n) { return s.object(n)->getComponent<Collider2D>()->bounds(); };
    // Halfway between two facing walls is the centre, and half the gap is the extent: inner faces
    // at -4 and 6 give centre 1 and extent 5.
    return {{(b("LimiteIzquierda").max().x + b("LimiteDerecha").min().x) / 2,
             (b("LimiteAbajo").max().y + b("LimiteArriba").min().y) / 2},
            {(b("LimiteDerecha").min().x - b("LimiteIzquierda").max().x) / 2,
             (b("LimiteArriba").min().y - b("LimiteAbajo").max().y) / 2}};
  }
  std::vector<GameObject*> spawned() {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& b : s.spawner().ObtenerBurbujasSpawneadas()) out.push_back(b.get());
    return out;
  }
};

TEST_F(SpawnerTest, TheWallsFollowThePlayAreaFrame) {
  Bounds2D area = inner();
  Rect frame = canvasRectOf(*s.object("AreaJuego"));
  const CanvasTransform& c = s.loop.events().canvas();
  Vector2 low = c.canvasToWorld({frame.x, frame.y}), high = c.canvasToWorld({frame.x + frame.width, frame.y + frame.height});
  EXPECT_NEAR(area.min().x, low.x, 1e-3);
  EXPECT_NEAR(area.max().x, high.x, 1e-3);
  EXPECT_NEAR(area.min().y, low.y, 1e-3);
  EXPECT_NEAR(area.max().y, high.y, 1e-3);
  EXPECT_TRUE(s.spawner().gameObject().activeSelf()) << "the spawner wakes once the walls stand";
}

TEST_F(SpawnerTest, PlacesKindsAndTargetsAreDrawnEvenly) {
  Bounds2D area = inner();
  const std::vector<GameObject*> pool = plantillasDeMundo(s.engine(), "PastelGoth");
  const float r = radioDeBurbuja(*pool.front());
  std::array<int, 16> cells{};
  std::map<std::string, int> kinds, targets;
  ObjetivoJuego& objetivo = *s.juego()._objetivo->getComponent<ObjetivoJuego>();
  // Enough draws for the statistic: 320 first places over 16 cells expect 20 in each, and 320
  // targets over 4 kinds expect 80.
  const int cycles = 320;
  for (int i = 0; i < cycles; ++i) {
    s.spawner().IniciarCicloSpawn();
    // The target is picked from the bubbles just spawned, so the cycle has to run first.
    objetivo.CambiarObjetivo(s.spawner().ObtenerBurbujasSpawneadas());
    targets[objetivo.NombreObjetivo()]++;
    std::vector<GameObject*> made = spawned();
    // The first bubble of a cycle meets an empty area: its place is uniform.
    Vector3 p = made.front()->position();
    ASSERT_GE(p.x, area.min().x + r - 1e-3);
    ASSERT_LE(p.x, area.max().x - r + 1e-3);
    ASSERT_GE(p.y, area.min().y + r - 1e-3);
    ASSERT_LE(p.y, area.max().y - r + 1e-3);
    // Scales the reachable range of centres, a radius short of either wall, to four columns: the
    // middle gives 0.5 * 4 = column 2. A centre on the far edge gives 4, which the clamp brings
    // back to 3.
    int cx = std::clamp(int((p.x - (area.min().x + r)) / (2 * (area.extents.x - r)) * 4), 0, 3);
    int cy = std::clamp(int((p.y - (area.min().y + r)) / (2 * (area.extents.y - r)) * 4), 0, 3);
    cells[std::size_t(cy * 4 + cx)]++;
    for (int k = 0; k < 3 && k < int(made.size()); ++k) kinds[made[std::size_t(k)]->getComponent<Burbuja>()->Contenido()->name]++;
    s.frames(1);
  }
  SCOPED_TRACE("seed 77");
  // 15 and 3 degrees of freedom: beyond 37.7 and 16.3 happens once in a thousand.
  EXPECT_LT(chiSquared(std::vector<int>(cells.begin(), cells.end())), 37.7);
  // A kind never drawn has no entry in the map, so its zero would be missing from the statistic;
  // the size check has to come first.
  ASSERT_EQ(kinds.size(), 4u);
  std::vector<int> k, t;
  for (auto& [name, n] : kinds) k.push_back(n);
  for (auto& [name, n] : targets) t.push_back(n);
  EXPECT_LT(chiSquared(k), 16.3);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_LT(chiSquared(t), 16.3);
}

TEST(SpawnerSeed, TheSameSeedPlacesTheSameBubbles) {
  auto places = [](std::uint64_t seed) {
    BubblesScene scene(seed);
    scene.load();
    scene.startGame();
    std::vector<std::pair<float, float>> out;
    for (GameObject* b : scene.bubbles()) out.push_back({b->position().x, b->position().y});
    return out;
  };
  // Exact float equality is meant, since one seed replays the same draws. The different seeds on
  // the next line guard against a layout that ignores the seed.
  EXPECT_EQ(places(5), places(5));
  EXPECT_NE(places(5), places(6));
}

TEST_F(SpawnerTest, ACandidateIsTestedWhereItIsSoBubblesAvoidWhatIsThere) {
  Bounds2D area = inner();
  // A block over the left half of the play area.
  GameObject* block = s.engine().createObject("Bloque");
  // Extents are half sizes, box sizes are full: with x from -4 to 4 the block is centred at -2, 4
  // wide, and ends at 0, the area's middle.
  block->setPosition({area.min().x + area.extents.x / 2, area.center.y, 0});
  block->addComponent<BoxCollider2D>()->size = {area.extents.x, area.extents.y * 2};
  for (int i = 0; i < 4; ++i) s.spawner().IniciarCicloSpawn();  // 12 bubbles
  const float r = radioDeBurbuja(*s.spawner().BurbujasSpawnPool().front());
  for (GameObject* b : spawned()) EXPECT_GE(b->position().x, area.center.x + r - 1e-3) << b->name();
}

TEST_F(SpawnerTest, AFullPlayAreaEndsTheSearchAtTheLastPlaceTried) {
  Bounds2D area = inner();
  GameObject* block = s.engine().createObject("Lleno");
  block->setPosition({area.center.x, area.center.y, 0});
  block->addComponent<BoxCollider2D>()->size = area.size();
  s.spawner().IniciarCicloSpawn();
  EXPECT_EQ(spawned().size(), 3u);
  // With no free place, each of the three bubbles uses up its whole allowance of tries.
  EXPECT_EQ(s.spawner().IntentosUltimoCiclo(), 3 * Spawner::kIntentosPorBurbuja);
  for (GameObject* b : spawned()) EXPECT_TRUE(area.contains({b->position().x, b->position().y})) << b->name();
}

}  // namespace
}  // namespace lf
