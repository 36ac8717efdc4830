// The bubble game in its real scene, headless and seeded: cycles, judging
// taps, the end of a game and what taps do after it.

#include <gtest/gtest.h>

#include "bubbles/burbuja.h"
#include "bubbles/objetivo_juego.h"
#include "bubbles/progress_bar_tiempo.h"
#include "bubbles/progress_bar_recompenza.h"
#include "bubbles/mundos.h"
#include "data/xml/helper.h"
#include "bubbles/support/bubbles_scene.h"

namespace lf {
namespace {

using testing::BubblesScene;

// The game runs in its real scene through a helper that loads it, advances time, taps and reads
// the texts. A test starts the game with a first tap, then either taps bubbles in the world or
// hands them straight to the judging, and checks the score, the targets left and the clock.
// Clearing all targets of a cycle brings the next, larger one, so the points after n full cycles
// are 1 + 2 + ... + n, up to the limit on growth. An error logged along the way fails the test in
// TearDown, even when its own checks passed.
class GameplayTest : public ::testing::Test {
 protected:
  BubblesScene s{20};
  void SetUp() override { s.load(); }
  // The message is built only when the check fails, that is when there is at least one error, so
  // front() is never called on an empty list.
  void TearDown() override { EXPECT_TRUE(s.errors().empty()) << s.errors().front(); }

  int score() { return s.juego()._progressBarRecompenza->ValorActual(); }
  ProgressBarTiempoDeJuego& clock() { return *s.juego()._progressBarTiempoDeJuego; }
  // Pops every target of the cycle through the judging, then waits for the next cycle.
  void clearCycle() {
    // Calls the judging directly, so bubbles that overlap or have drifted away cannot spoil the
    // result as they could with real taps.
    for (GameObject* b : s.targets()) s.juego().DeterminarTipoDeBurbujaGolpeada(*b);
    s.run(0.25f);
  }
};

TEST_F(GameplayTest, NothingRunsBeforeTheFirstTapAndTheMenuStartsIt) {
  s.run(1.0f);
  EXPECT_FALSE(s.juego().GameplayActivo());
  EXPECT_FLOAT_EQ(clock()._valorActual, 30.0f) << "no physics step changes the time before the first tap";
  EXPECT_EQ(s.text("SegundosJuego"), "30");
  EXPECT_TRUE(s.shown("TapToStart"));
  s.startGame();
  EXPECT_FALSE(s.shown("PanelMenuMinijuego"));
  EXPECT_FALSE(s.shown("TapToStart"));
  EXPECT_EQ(s.bubbles().size(), 3u);
  EXPECT_EQ(s.targets().size(), 1u);
  s.run(1.0f);
  // The value is compared with a margin of a tenth of a second, as it moves in steps; the text
  // must show the exact second.
  EXPECT_LT(clock()._valorActual, 29.1f);
  EXPECT_EQ(s.text("SegundosJuego"), "29");
}

TEST_F(GameplayTest, CyclesGrowByOneOfEachKindUpToElevenAndTheTargetsFollow) {
  s.startGame();
  for (int cycle = 1; cycle <= 13; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    // The size stops growing at 11: cycle 2 has 6 bubbles with 2 targets, while cycles 11, 12 and
    // 13 all have 33 with 11 targets.
    int each = std::min(cycle, 11);
    EXPECT_EQ(s.spawner().CiclosSpawn(), each);
    EXPECT_EQ(int(s.bubbles().size()), 3 * each);
    EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), each);
    EXPECT_EQ(int(s.targets().size()), each);
    clearCycle();
  }
}

TEST_F(GameplayTest, ARightTapPopsOnceAWrongOneOnlyShakes) {
  s.startGame();
  clearCycle();  // cycle 2: two of each kind
  // Clearing the first cycle has already scored a point, so later checks are made against this
  // value and not against zero.
  const int before = score();
  const std::vector<GameObject*> targets = s.targets();
  ASSERT_EQ(targets.size(), 2u);
  GameObject* wrong = nullptr;
  for (GameObject* b : s.bubbles())
    if (std::find(targets.begin(), targets.end(), b) == targets.end()) wrong = b;
  ASSERT_NE(wrong, nullptr);

  s.tapWorld({wrong->position().x, wrong->position().y});
  EXPECT_EQ(score(), before) << "a wrong bubble scores nothing";
  EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), 2);
  EXPECT_EQ(wrong->getComponentInChildren<Animator>()->lastTrigger(), "erronea");
  EXPECT_TRUE(wrong->findChild("Error")->activeSelf()) << "the wrong-bubble mark shows";

  GameObject* right = s.targets().front();
  // Kept before the tap, so the second tap lands on the same spot whatever becomes of the bubble.
  Vector3 at = right->position();
  s.tapWorld({at.x, at.y});
  EXPECT_EQ(score(), before + 1);
  EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), 1);
  EXPECT_EQ(right->getComponentInChildren<Animator>()->lastTrigger(), "reventar");
  // Tapped again while it pops: it counted once.
  s.juego().DeterminarTipoDeBurbujaGolpeada(*right);
  // The repeat is tried both ways, by direct judging above and by a real tap here; neither may
  // score or lower the number of targets.
  s.tapWorld({at.x, at.y});
  EXPECT_EQ(score(), before + 1);
  EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), 1);
  // Long enough for the popping to end. Of the 6 bubbles of cycle 2 one was right, so 5 remain;
  // the wrong one stays.
  s.run(0.3f);
  EXPECT_EQ(s.bubbles().size(), 5u) << "the popped bubble is gone";
}

TEST_F(GameplayTest, TapsOnEmptySpaceOrOverTheInterfaceChangeNothing) {
  s.startGame();
  // The middle of the play area once no bubble is near it.
  for (GameObject* b : s.bubbles()) b->setPosition({4, -6, 0});
  s.tapWorld({-3, 2});
  EXPECT_EQ(score(), 0);
  // A target under an interface element that takes presses is not the game's.
  GameObject* display = s.object("Objetivo");
  // Makes the display take presses, so that the tap belongs to the interface and not to the bubble
  // put beneath it.
  display->getComponent<Image>()->raycastTarget = true;
  GameObject* right = s.targets().front();
  // Interface positions are in canvas units and bubbles in world units, so the point has to be
  // converted before the target can be placed there.
  Vector2 under = s.loop.events().canvas().canvasToWorld({-400, 800});
  right->setPosition({under.x, under.y, 0});
  s.tap("Objetivo");
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), 1);
  // No bubble shook either, so the tap was not judged as wrong: it never reached the judging.
  for (GameObject* b : s.bubbles()) EXPECT_NE(b->getComponentInChildren<Animator>()->lastTrigger(), "erronea");
}

TEST_F(GameplayTest, TapsAreNotJudgedOnceTheTimeBarIsEmpty) {
  s.startGame();
  clock()._valorActual = 0;
  // One frame lets the bar work out its fill from the value just set.
  s.frames(1);
  ASSERT_EQ(clock().PorcentajeLlenado(), 0);
  // Forces the running flag back on, so that the empty bar is the only thing left to turn the tap
  // down.
  s.juego().GameplayActivo(true);  // still marked as running
  GameObject* right = s.targets().front();
  s.tapWorld({right->position().x, right->position().y});
  EXPECT_EQ(score(), 0);
}

TEST_F(GameplayTest, TheEndOfTheTimeIsReportedOnceAndHandsTheGiftsOver) {
  s.startGame();
  for (int i = 0; i < 3; ++i) clearCycle();  // 1 + 2 + 3 points: one gift
  // One second more than the clock's 30, so the game ends by itself within this run.
  s.run(31.0f);
  EXPECT_FALSE(s.juego().GameplayActivo());
  EXPECT_TRUE(s.juego().JuegoTerminado());
  EXPECT_TRUE(clock().Terminado());
  EXPECT_EQ(s.juego().CantidadRewards(), 1);
  EXPECT_TRUE(s.shown("PanelRegalos"));
  EXPECT_FALSE(s.shown("Spawner"));
  EXPECT_EQ(s.text("SegundosJuego"), "0");
  EXPECT_EQ(s.text("TextoRegalos"), "X 1");
  // A tap after the end starts no hidden game and reports no second end.
  s.tapCanvas({0, 100});
  s.run(1.0f);
  EXPECT_FALSE(s.juego().GameplayActivo());
  EXPECT_FALSE(s.juego().PresentarRecompenzas());
  EXPECT_TRUE(s.bubbles().empty() || !s.shown("Spawner"));
}

TEST_F(GameplayTest, TheCountdownShowsEverySecondDownToZeroAndEndsOnce) {
  s.startGame();
  // Starts with the text on show and grows only when the text changes, so a skipped second, or one
  // shown twice out of order, makes the list differ from the expected one.
  std::vector<std::string> shown{s.text("SegundosJuego")};
  int ends = 0;
  for (int frame = 0; frame < 1600; ++frame) {
    // An end is counted when neither flag was up before the frame and at least one is after it.
    // Passing from one flag to the other is therefore not taken for a second end.
    bool before = s.juego().PresentarRecompenzas() || s.juego().JuegoTerminado();
    s.frames(1);
    if (!before && (s.juego().PresentarRecompenzas() || s.juego().JuegoTerminado())) ++ends;
    if (s.text("SegundosJuego") != shown.back()) shown.push_back(s.text("SegundosJuego"));
  }
  std::vector<std::string> expected;
  for (int sec = 30; sec >= 0; --sec) expected.push_back(std::to_string(sec));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameplayTest, AClockThatCountsUpStartsEmptyAndFillsOnceTheGameRuns) {
  ProgressBarTiempoDeJuego& up = clock();
  up.tipoTiempoDeJuego = TipoTiempoDeJuego::Progresivo;
  // The scene started the clock in its usual mode, so start() is called again for the new mode to
  // set the first value.
  up.start();
  s.frames(3);
  EXPECT_EQ(up.PorcentajeLlenado(), 0);
  EXPECT_EQ(s.text("SegundosJuego"), "0");
  s.startGame();
  EXPECT_GT(up.PorcentajeLlenado(), 0);
  // Jumps to the full value instead of waiting for the clock to get there; the frames that follow
  // notice it.
  up._valorActual = up._valorMaximo;
  s.frames(2);
  EXPECT_TRUE(up.Terminado());
  EXPECT_TRUE(s.juego().JuegoTerminado());
}

TEST_F(GameplayTest, PoolsOfOneAndTwoTemplatesMakeCyclesOfThatManyKinds) {
  std::vector<GameObject*> all = plantillasDeMundo(s.engine(), "PastelGoth");
  ASSERT_EQ(all.size(), 4u);
  s.startGame();
  // The pool is changed while cycle 1 is still on screen and takes effect with the next cycle:
  // cycle 2 with one template makes 2 bubbles, and cycle 3 with two templates makes 3 of each, 6
  // in all with 3 targets.
  s.spawner().EstablecerBurbujasSpawnPool({all[0]});
  clearCycle();
  EXPECT_EQ(s.bubbles().size(), 2u);
  EXPECT_EQ(s.targets().size(), 2u) << "with one template every bubble is a target";
  s.spawner().EstablecerBurbujasSpawnPool({all[1], all[2]});
  clearCycle();
  EXPECT_EQ(s.bubbles().size(), 6u);
  EXPECT_EQ(s.targets().size(), 3u);
}

// A world the list names but whose folder holds no bubble: the menu says so.
TEST(GameplayWorlds, AWorldWithNoBubblesShowsAnErrorInsteadOfAnEmptyGame) {
  // Built here and not in the fixture, because the extra world must be in the store before the
  // scene loads.
  BubblesScene s(3);
  std::vector<Mundo> mundos = s.datos->ObtenerMundos();
  mundos.emplace_back("Vacio", 10, 5);
  // Gives the world before the new one the 50 items that open its successor, so the game fails for
  // want of bubbles and not because the world is locked.
  mundos[4].ItemsDesbloqueados = 50;
  s.store.setText("Mundos", Helper::Serialize(mundos));
  s.datos->EstablecerNombreMundoActual("Vacio");
  s.load();
  s.tapCanvas({0, 100});
  s.frames(2);
  EXPECT_FALSE(s.juego().GameplayActivo());
  EXPECT_TRUE(s.shown("TextoError"));
  EXPECT_EQ(s.text("TextoError"), UIManagerMinijuego::kMundoSinBurbujas);
  EXPECT_FALSE(s.shown("TapToStart"));
  EXPECT_TRUE(s.spawner().gameObject().children().empty());
}

}  // namespace
}  // namespace lf
