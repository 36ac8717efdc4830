// The merge board in its real scene: a first visit, spawning, merging,
// the bin, the last level, the charges and the charge bar, and the board
// coming back from the store (checked record by record).

#include <gtest/gtest.h>

#include "data/xml/helper.h"
#include "merge/niveles.h"
#include "merge/progress_bar_cargas_spawn.h"
#include "merge/support/merge_scene.h"

namespace lf::test {
namespace {

using Board = std::vector<GatoMerge>;

// Plays the merge board through its spawn button, drags and panels, and compares the slots,
// labels, sounds and log with what the store holds. Slots count from 1 to 20 and levels from 0 to
// 49, with the label showing the level plus one; a stored record is {level, slot}, while place
// takes the slot first. The store outlives openBoard, so a test prepares it before opening and can
// open again to see what comes back. Reading the sounds also empties their list, which is why some
// tests call soundsSince just to discard earlier ones.
class MergeBoardTest : public MergeScene {};

Color colourOf(GameObject& o) { return o.getComponent<Image>()->color; }

TEST_F(MergeBoardTest, ANewPlayerHasTenChargesAnEmptyBoardAndTheFirstCat) {
  openBoard();
  EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), 10);
  EXPECT_EQ(text("CargasDisponibles"), "10");
  EXPECT_EQ(slotCount(), 20);
  for (int n = 1; n <= slotCount(); ++n) {
    EXPECT_EQ(cat(n), nullptr) << n;
    EXPECT_EQ(label(n), "") << n;
  }
  // A store without a board is the normal first start: it is logged and leaves the slots empty.
  EXPECT_TRUE(captured.contains("No hay datos guardados para cargar"));
  EXPECT_TRUE(itemAvailable("animalCompra_0"));
  EXPECT_FALSE(itemAvailable("animalCompra_1"));
  EXPECT_EQ(storedHighest(), 0);
  // One entry per level, named after its picture and numbered from 1; only the first is lit.
  GameObject* list = screen().PanelGatitoPadre();
  ASSERT_EQ(list->childCount(), 50);
  for (int i = 0; i < 50; ++i) {
    GameObject& entry = *list->child(i);
    EXPECT_EQ(entry.name(), merge::pictureName(i));
    EXPECT_EQ(entry.getComponentInChildren<Text>(true)->text, std::to_string(i + 1));
    EXPECT_EQ(entry.findChild("ImgCat")->getComponent<Image>()->sprite->name, merge::pictureName(i));
    // This tint marks a cat not reached yet. With the highest level at 0, entry 0 is shown in its
    // own colours and the other 49 as silhouettes.
    bool silhouette = colourOf(*entry.findChild("ImgCat")) == Color::fromBytes(20, 0, 0, 40);
    EXPECT_EQ(silhouette, i > 0) << entry.name();
  }
  EXPECT_EQ(text("TituloGatitos"), "CATS");
}

TEST_F(MergeBoardTest, SpawningFillsSlotsInNumberOrderAndStoresEachCat) {
  openBoard();
  for (int n = 1; n <= 3; ++n) {
    spawner().SpawnNewCat();
    EXPECT_EQ(levelAt(n), 0);
    EXPECT_EQ(label(n), "1");
    EXPECT_EQ(soundsSince(), std::vector<std::string>{"meow"});
    EXPECT_EQ(screen().SpawnCatAnimator()->lastTrigger(), "spawn");
    EXPECT_EQ(storedBoard().size(), std::size_t(n)) << "stored at once, not only on leaving";
  }
  EXPECT_EQ(storedBoard(), (Board{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), 7);
  EXPECT_EQ(storedCharges(), 7);
  EXPECT_EQ(text("CargasDisponibles"), "7");
}

TEST_F(MergeBoardTest, NewCatsAreOfLevelZeroUpToHighestFour) {
  for (int highest : {0, 1, 2, 3, 4}) {
    store.setInt("MaximoNivelMergeDesbloqueado", highest);
    // Thirty charges cover the twenty spawns of a round without waiting for new ones.
    store.setInt("CargasDisponiblesParaSpawn", 30);
    // Each spawn stores the board, so without this the cats of the previous round would come back
    // and leave no free slot.
    store.remove("GuardarJuego");
    openBoard();
    for (int i = 0; i < 20; ++i) spawner().SpawnNewCat();
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(levelAt(n), 0) << "highest " << highest << ", slot " << n;
  }
}

TEST_F(MergeBoardTest, WithoutAChargeOrAFreeSlotTheButtonOnlyComplains) {
  store.setInt("CargasDisponiblesParaSpawn", 0);
  openBoard();
  spawner().SpawnNewCat();
  EXPECT_EQ(soundsSince(), std::vector<std::string>{"bubble_wrong"});
  EXPECT_EQ(screen().SpawnCatAnimator()->lastTrigger(), "sinCargas");
  EXPECT_TRUE(captured.contains("No hay cargas disponibles para spawnear"));
  EXPECT_EQ(cat(1), nullptr);
  EXPECT_EQ(storedCharges(), 0);

  store.setInt("CargasDisponiblesParaSpawn", 5);
  Board full;
  // The levels run 1, 2, 0 and repeat, one cat in each of the twenty slots. The board is stored
  // before opening because it is read when the scene loads.
  for (int n = 1; n <= 20; ++n) full.emplace_back(n % 3, n);
  datos->GuardarJuego(full);
  openBoard();
  spawner().SpawnNewCat();
  EXPECT_EQ(soundsSince(), std::vector<std::string>{"bubble_wrong"});
  EXPECT_TRUE(captured.contains("No hay espacios disponibles para spawnear"));
  // A spawn refused for lack of space must not cost a charge.
  EXPECT_EQ(storedCharges(), 5);
  EXPECT_EQ(storedBoard(), full);
}

TEST_F(MergeBoardTest, TwoFirstCatsMakeLevelOneWithARewardWhenNothingWasReached) {
  openBoard();
  spawner().SpawnNewCat();
  spawner().SpawnNewCat();
  soundsSince();
  // The cat of slot 1 is dropped on that of slot 2. The merged cat stays where the drop landed,
  // one level up, and the dragged one is destroyed.
  dragOnto(1, slot(2));
  EXPECT_EQ(cat(1), nullptr) << "the dragged cat's slot is free";
  EXPECT_EQ(label(1), "");
  EXPECT_EQ(levelAt(2), 1);
  EXPECT_EQ(label(2), "2");
  EXPECT_EQ(storedBoard(), (Board{{1, 2}}));
  // Level 1 is above the stored highest of 0, and that is what raises the record, unlocks the item
  // and opens the reward panel.
  EXPECT_EQ(storedHighest(), 1);
  EXPECT_TRUE(itemAvailable("animalCompra_1"));
  EXPECT_TRUE(object("PanelRecompenzas").activeSelf());
  EXPECT_EQ(screen().ImagenRecompenza()->sprite->name, "animalCompra_1");
  EXPECT_EQ(screen().TextoRecompenza()->text, "You unlocked a new cat");
  EXPECT_EQ(soundsSince(), (std::vector<std::string>{"merge", "surprise"}));
  // The list entry is checked without opening the board again, so the merge itself has to light it
  // up.
  GameObject& entry = *screen().PanelGatitoPadre()->findChild("animalCompra_1");
  EXPECT_EQ(colourOf(entry), Color::fromBytes(181, 255, 246, 255));
  EXPECT_EQ(colourOf(*entry.findChild("ImgCat")), Color::fromBytes(255, 255, 255, 255));
  EXPECT_EQ(cat(2)->gameObject().getComponent<Animator>()->lastTrigger(), "merge");
  // The destroyed cat is gone after the frame: one cat in the slot's tree.
  EXPECT_EQ(slot(2).childCount(), 2);
}

TEST_F(MergeBoardTest, ALevelBelowTheHighestMergesWithoutAReward) {
  store.setInt("MaximoNivelMergeDesbloqueado", 5);
  openBoard();
  place(4, 3);
  place(9, 3);
  dragOnto(9, slot(4));
  EXPECT_EQ(levelAt(4), 4);
  EXPECT_EQ(label(4), "5");
  EXPECT_EQ(cat(9), nullptr);
  EXPECT_EQ(label(9), "");
  // Two cats of level 3 make a 4, which is below the record of 5. The record must neither rise nor
  // drop to the new level.
  EXPECT_EQ(storedHighest(), 5);
  EXPECT_FALSE(object("PanelRecompenzas").activeSelf());
  EXPECT_EQ(soundsSince(), std::vector<std::string>{"merge"});
}

TEST_F(MergeBoardTest, ACatDroppedAnywhereElseGoesHomeUnchanged) {
  openBoard();
  place(1, 0);
  place(2, 3);
  Board before = {{0, 1}, {3, 2}};
  // Stores the placed cats, so that the comparison after each drop has a known board to hold
  // against.
  board().GuardarJuego();
  struct Case {
    const char* what;
    std::function<Vector2()> where;
  };
  // The places are functions, so a position is worked out at the moment of the drop. The two cats
  // have levels 0 and 3, so dropping one on the other is no merge either.
  const Case cases[] = {
      {"a cat with another picture", [&] { return centreOf(slot(2)); }},
      {"a free slot", [&] { return centreOf(slot(7)); }},
      {"the board's frame", [&] { return centreOf(object("Espacios")) + Vector2{0, 560}; }},
      {"the spawn button", [&] { return centreOf(object("BotonSpawn")); }},
      {"outside the canvas", [] { return Vector2{5000, 5000}; }},
      {"its own slot", [&] { return centreOf(slot(1)); }},
  };
  for (const Case& c : cases) {
    dragTo(1, c.where());
    EXPECT_EQ(levelAt(1), 0) << c.what;
    EXPECT_EQ(levelAt(2), 3) << c.what;
    EXPECT_EQ(label(1), "1") << c.what;
    // A carried cat leaves its slot's tree, so a refused drop has to hang it back under its slot
    // as well as move it there.
    EXPECT_EQ(cat(1)->gameObject().parent(), &slot(1)) << c.what;
    EXPECT_EQ(storedBoard(), before) << c.what;
    EXPECT_TRUE(cat(1)->_boxCollider2D->enabled()) << c.what;
  }
}

TEST_F(MergeBoardTest, TwoCatsOfTheLastLevelStayApart) {
  openBoard();
  place(1, 49);
  place(2, 49);
  // Equal levels would normally merge, but 49 is the last of the fifty pictures and nothing comes
  // after it. The drop is refused with the wrong sound and both cats stay stored.
  board().GuardarJuego();
  soundsSince();
  dragOnto(1, slot(2));
  EXPECT_EQ(levelAt(1), 49);
  EXPECT_EQ(levelAt(2), 49);
  EXPECT_EQ(label(1), "50");
  EXPECT_EQ(label(2), "50");
  EXPECT_EQ(storedBoard(), (Board{{49, 1}, {49, 2}}));
  EXPECT_EQ(soundsSince(), std::vector<std::string>{"bubble_wrong"});
}

TEST_F(MergeBoardTest, TheBinDeletesTheCatAndItsNumberButReturnsNoCharge) {
  openBoard();
  spawner().SpawnNewCat();
  spawner().SpawnNewCat();
  soundsSince();
  dragOnto(2, bin());
  EXPECT_EQ(cat(2), nullptr);
  EXPECT_EQ(label(2), "");
  EXPECT_EQ(storedBoard(), (Board{{0, 1}}));
  // Ten charges less two spawns leave 8, and the bin does not change that.
  EXPECT_EQ(storedCharges(), 8);
  EXPECT_EQ(soundsSince(), std::vector<std::string>{"bin"});
  spawner().SpawnNewCat();
  EXPECT_EQ(levelAt(2), 0) << "the freed slot takes the next cat";
}

TEST_F(MergeBoardTest, ACarriedCatLightsTheSlotItWouldMergeWithAndOpensTheBin) {
  openBoard();
  place(1, 2);
  place(2, 2);
  place(3, 5);
  place(4, 49);
  place(5, 49);
  auto pictureOf = [&](GameObject& o) { return o.getComponent<Image>()->sprite->name; };
  struct Case {
    int carried;
    std::function<GameObject&()> over;
    const char* lit;  // the slot that lights up, or nothing
    bool binOpen;
  };
  // The lambdas name GameObject& as their return type because without it they would return by
  // value and not give the slot itself.
  const Case cases[] = {
      {1, [&]() -> GameObject& { return slot(2); }, "Espacio_2", false},
      {1, [&]() -> GameObject& { return slot(3); }, nullptr, false},
      {1, [&]() -> GameObject& { return slot(9); }, nullptr, false},
      {4, [&]() -> GameObject& { return slot(5); }, nullptr, false},  // the last level merges with nothing
      {1, [&]() -> GameObject& { return bin(); }, nullptr, true},
  };
  for (const Case& c : cases) {
    MergeCat* carried = cat(c.carried);
    ASSERT_NE(carried, nullptr) << c.carried;
    // The drag is made step by step, since the lights have to be looked at while the cat is still
    // in the air.
    PointerEventData e;
    e.position = centreOf(carried->gameObject());
    carried->onBeginDrag(e);
    e.position = centreOf(c.over());
    carried->gameObject().getComponent<DragAndDrop>()->onDrag(e);
    // All twenty slots are checked, so a light on the wrong slot, or a second one, fails as well.
    for (int n = 1; n <= 20; ++n)
      EXPECT_EQ(pictureOf(slot(n)), c.lit && slot(n).name() == c.lit ? "slot_1" : "slot_0") << n;
    EXPECT_EQ(pictureOf(bin()), c.binOpen ? "basurero_1" : "basurero_0");
    // Letting go at home leaves the board unchanged, which the next case relies on because it uses
    // the same cats.
    e.position = centreOf(slot(c.carried));  // back home, and let go there
    carried->gameObject().getComponent<DragAndDrop>()->onDrag(e);
    carried->onEndDrag(e);
    EXPECT_EQ(cat(c.carried), carried);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(pictureOf(slot(n)), "slot_0") << "after the drop, slot " << n;
    EXPECT_EQ(pictureOf(bin()), "basurero_0");
  }
}

TEST_F(MergeBoardTest, BackClosesThePanelOnTopThenLeavesWithTheBoardStored) {
  openBoard();
  spawner().SpawnNewCat();
  screen().AbrirGatitos();
  screen().onBackKey();
  // Closing a panel takes time, so its object is still active right after the key and is looked at
  // only after 0.6 s.
  run(0.6f);
  EXPECT_FALSE(object("PanelGatitos").activeSelf());
  EXPECT_EQ(engine.scenes().activeIndex(), kMergeScene);
  // The spawn has already stored this same board. Removing it proves that leaving writes it again.
  store.remove("GuardarJuego");
  screen().onBackKey();
  EXPECT_EQ(storedBoard(), (Board{{0, 1}}));
  // The scene change is only pending here, so the board was stored before the old scene goes away.
  EXPECT_TRUE(engine.scenes().loadPending());
}

TEST_F(MergeBoardTest, ASlotWhoseCatIsCarriedIsNotFree) {
  openBoard();
  spawner().SpawnNewCat();
  MergeCat* carried = cat(1);
  PointerEventData e;
  e.position = centreOf(carried->gameObject());
  carried->onBeginDrag(e);
  // The carried cat is no longer a child of its slot, so a search for free slots that looked at
  // children alone would give slot 1 away.
  EXPECT_NE(carried->gameObject().parent(), &slot(1));
  spawner().SpawnNewCat();
  EXPECT_EQ(levelAt(2), 0) << "the new cat goes to the next slot";
  EXPECT_EQ(cat(1), carried);
  board().GuardarJuego();
  EXPECT_EQ(storedBoard(), (Board{{0, 1}, {0, 2}})) << "a carried cat is stored at home";
  // The event still holds the position where the drag began, so the cat is let go over its own
  // slot and returns there.
  carried->onEndDrag(e);
  EXPECT_EQ(carried->gameObject().parent(), &slot(1));
}

TEST_F(MergeBoardTest, LeavingAndComingBackPutsEveryCatBackWithItsNumber) {
  store.setInt("MaximoNivelMergeDesbloqueado", 12);
  openBoard();
  const Board cats = {{0, 1}, {7, 4}, {12, 13}, {3, 20}};
  for (const GatoMerge& g : cats) place(g.PosicionGato, g.NumeroGato);
  screen().CambiarEscena();
  EXPECT_EQ(storedBoard(), cats) << "stored before the main scene loads";
  openBoard();
  for (int n = 1; n <= 20; ++n) {
    // Finds the record expected for slot n. A slot without one must report level -1 and an empty
    // label, while level 12 in slot 13 shows "13".
    auto it = std::find_if(cats.begin(), cats.end(), [n](const GatoMerge& g) { return g.PosicionGato == n; });
    EXPECT_EQ(levelAt(n), it == cats.end() ? -1 : it->NumeroGato) << n;
    EXPECT_EQ(label(n), it == cats.end() ? "" : std::to_string(it->NumeroGato + 1)) << n;
  }
}

TEST_F(MergeBoardTest, AStoredBoardIsCheckedRecordByRecord) {
  // Two of the seven records survive: level 2 in slot 5 and level 4 in slot 6. Where two claim
  // slot 5, the first one keeps it. A bad record is skipped with its reason and does not cost the
  // player the others.
  datos->GuardarJuego({{0, 0}, {0, 21}, {50, 3}, {-1, 4}, {2, 5}, {3, 5}, {4, 6}});
  openBoard();
  EXPECT_EQ(levelAt(5), 2);
  EXPECT_EQ(levelAt(6), 4);
  for (int n : {1, 2, 3, 4}) EXPECT_EQ(cat(n), nullptr) << n;
  for (const char* reason : {"slot 0 is not on the board", "slot 21 is not on the board", "level 50 has no picture",
                             "level -1 has no picture", "slot 5 already holds a cat"})
    EXPECT_TRUE(captured.contains(reason)) << reason;
}

TEST_F(MergeBoardTest, ADamagedStoredBoardStartsEmptyAndItsTextIsKept) {
  // The text breaks off inside a number, so no record can be taken from it.
  store.setText("GuardarJuego", "<ArrayOfGatoMerge><GatoMerge><NumeroGato>x");
  openBoard();
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(cat(n), nullptr);
  EXPECT_TRUE(captured.contains("\"GuardarJuego\" cannot be read"));
  // This spawn stores a new board over the damaged text, after which the log is where the old text
  // can still be found.
  spawner().SpawnNewCat();
  EXPECT_EQ(storedBoard(), (Board{{0, 1}}));
  EXPECT_TRUE(captured.contains("<NumeroGato>x")) << "the damaged text is kept before it is replaced";
}

TEST_F(MergeBoardTest, ChargesRiseEveryThreeSecondsPastTen) {
  openBoard();
  run(2.9f);
  EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), 10);
  run(0.2f);
  EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), 11);
  // The time is now 30.1 s, which is ten full periods of three seconds, so 10 + 10 = 20. Ten is
  // where a new player starts and not a limit.
  run(27.0f);
  EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), 20);
  EXPECT_EQ(storedCharges(), 20);
  EXPECT_EQ(text("CargasDisponibles"), "20");
}

TEST_F(MergeBoardTest, TheChargeBarFillsOverOnePeriodAndStartsAgain) {
  openBoard();
  auto* bar = object("BarraCargas").getComponent<ProgressBarCargasSpawn>();
  Image* fill = object("Relleno").getComponent<Image>();
  EXPECT_TRUE(bar->IniciarConteoCargas());
  // Half of the three-second period gives 0.5. At 2.98 s the bar is nearly full, and at 3.08 s it
  // has begun again at about 0.03.
  run(1.5f);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f);
  run(1.48f);
  EXPECT_GT(fill->fillAmount, 0.9f);
  run(0.1f);
  EXPECT_LT(fill->fillAmount, 0.1f);
}

TEST_F(MergeBoardTest, ARewardPanelOpenedAgainWhileClosingStaysOpen) {
  openBoard();
  screen().AbrirRecompenzas();
  screen().CerrarRecompenzas();
  run(0.2f);
  // The panel is opened again 0.2 s into its closing. The wait that follows goes past the moment
  // when the first closing would have hidden it, so that closing must have been called off.
  screen().AbrirRecompenzas();
  run(0.6f);
  EXPECT_TRUE(object("PanelRecompenzas").activeSelf());
  // A plain close must still work after the one that was interrupted.
  screen().CerrarRecompenzas();
  run(0.6f);
  EXPECT_FALSE(object("PanelRecompenzas").activeSelf());
  screen().AbrirGatitos();
  EXPECT_TRUE(object("PanelGatitos").activeSelf());
  screen().CerrarGatitos();
  run(0.6f);
  EXPECT_FALSE(object("PanelGatitos").activeSelf());
}

// Spawn weights: with the highest level 7 the candidates are 4, 3, 2, 1, 0
// at 5, 25, 40, 25 and 5 %; a seeded run of draws must fit them (chi-squared,
// 4 degrees of freedom, 0.1 % level: 18.47).
TEST_F(MergeBoardTest, NewCatLevelsFollowTheSpawnWeights) {
  const int highestLevels[] = {7, 12};
  for (int highest : highestLevels) {
    store.setInt("MaximoNivelMergeDesbloqueado", highest);
    openBoard();
    // A fixed seed for each highest level makes the draws the same on every run, so the limit
    // below cannot fail by chance now and then.
    random.reseed(20261226 + std::uint64_t(highest));
    const int draws = 20000;
    std::map<int, int> seen;
    // Pictures are drawn straight from the board, without spawning, so neither charges nor free
    // slots limit the number of draws.
    for (int i = 0; i < draws; ++i) ++seen[*merge::levelOfPicture(board().ObtenerSpriteAlAzar()->name)];
    const std::array<int, 5> levels = merge::candidateLevels(highest);
    const double weights[] = {0.05, 0.25, 0.40, 0.25, 0.05};
    double chi = 0;
    int counted = 0;
    for (int k = 0; k < 5; ++k) {
      double expected = weights[k] * draws;
      double got = seen[levels[std::size_t(k)]];
      // The squared miss is divided by the expected count, so rare levels weigh more: 100 too many
      // adds 10 where 1000 are expected, but 1.25 where 8000 are.
      chi += (got - expected) * (got - expected) / expected;
      counted += int(got);
    }
    // The sum above looks at the five candidates alone. A level outside them would show there only
    // as missing draws, so the total is checked on its own.
    EXPECT_EQ(counted, draws) << "a level outside the candidates came out (highest " << highest << ")";
    EXPECT_LT(chi, 18.47) << "highest " << highest;
  }
}

}  // namespace
}  // namespace lf::test
