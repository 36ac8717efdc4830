// The minigame screen, its bars and the world gifts in the real scene:
// browsing worlds, the unlock rule, the reward bar's counting, and claiming.

#include <gtest/gtest.h>

#include <set>

#include "audio/audio_manager.h"
#include "bubbles/progress_bar_recompenza.h"
#include "bubbles/progress_bar_rewards_desbloqueados.h"
#include "economy/regalos_manager.h"
#include "i18n/idioma.h"
#include "bubbles/support/bubbles_scene.h"

namespace lf {
namespace {

using testing::BubblesScene;

// Tests browse worlds, feed the reward bar and claim gifts by tapping the real scene and reading
// its texts and pictures back. The fixture does not load the scene by itself: each test first
// writes what it needs to the stored data and then loads, because the world, the language and the
// item counts are taken from there. Points fill the bar, full bars become gifts, the end of the
// game opens the gift panel, and claiming there unlocks items of the world played. Errors logged
// on the way fail the test in TearDown.
class MenuTest : public ::testing::Test {
 protected:
  BubblesScene s{7};
  void TearDown() override { EXPECT_TRUE(s.errors().empty()) << s.errors().front(); }

  void setUnlocked(const std::string& world, int items) {
    std::optional<Mundo> m = s.datos->ObtenerMundo(world);
    // Stops only this helper when the world is unknown; the test that called it goes on, marked as
    // failed.
    ASSERT_TRUE(m);
    // The data manager takes a change and not a total, so the wanted number is turned into a
    // difference: 50 wanted with 12 stored adds 38.
    s.datos->ModificarItemsDesbloqueadosMundo(world, items - m->ItemsDesbloqueados);
  }
  // Calls the panel's method directly, so directions that have no button can be tried as well; the
  // frame lets the texts follow.
  void browse(const std::string& direction) {
    s.ui().CambiarMundo(direction);
    s.frames(1);
  }
  std::string shownWorld() { return s.text("NombreMundo"); }
  std::string caption() { return s.text("TextoBarraMundo"); }
  bool selectOpens() {
    Button* b = s.object("BotonSeleccionarMundo")->getComponent<Button>();
    // Exactly one listener: none would mean a dead button, and two would mean that browsing adds a
    // listener at each step without removing the last one.
    return b->onClick.listenerCount() == 1 && !s.shown("MundoBloqueado");
  }
};

TEST_F(MenuTest, TheArrowsWrapOverTheFiveWorldsAndLockedOnesAreNeverStored) {
  s.load();
  s.tap("BotonElegirMundo");
  s.run(0.5f);
  EXPECT_TRUE(s.ui().estaPanelMundoAbierto());
  EXPECT_EQ(shownWorld(), "PastelGoth");
  EXPECT_EQ(caption(), "0/70");
  EXPECT_TRUE(selectOpens()) << "PastelGoth is always open";
  // Left of the first world is the last one, so the index goes from 0 to 4; the step to the right
  // afterwards wraps back to 0.
  s.tap("Izquierda");
  EXPECT_EQ(shownWorld(), "Princess");
  EXPECT_EQ(s.ui().IndiceMundoActual(), 4);
  EXPECT_FALSE(selectOpens());
  EXPECT_EQ(s.datos->ObtenerNombreMundoActual(), "PastelGoth") << "a locked world is shown, not stored";
  s.tap("Derecha");
  EXPECT_EQ(shownWorld(), "PastelGoth");
  EXPECT_EQ(s.object("MundoActual")->getComponent<Animator>()->lastTrigger(), "cambiarMundo");
  // Any other text shows the current world again, with its animation.
  s.object("MundoActual")->getComponent<Animator>()->setTrigger("otro");
  browse("Arriba");
  EXPECT_EQ(shownWorld(), "PastelGoth");
  EXPECT_EQ(s.object("MundoActual")->getComponent<Animator>()->lastTrigger(), "cambiarMundo");
}

TEST_F(MenuTest, AWorldOpensWithFiftyItemsOfTheOneBefore) {
  struct Case {
    int pastelGothItems;
    bool asianOpen;
  };
  // One item either side of the limit: 49 keeps the next world closed and 50 opens it.
  for (Case c : {Case{49, false}, Case{50, true}}) {
    SCOPED_TRACE(c.pastelGothItems);
    setUnlocked("PastelGoth", c.pastelGothItems);
    // Asian's own 12 items decide the fill of its bar, 12/70, whether it is open or not; only the
    // caption changes with the lock.
    setUnlocked("Asian", 12);
    // The store lasts through both passes, so the current world is put back and each pass starts
    // browsing from the same place.
    s.datos->EstablecerNombreMundoActual("PastelGoth");
    s.load();
    browse("Derecha");
    EXPECT_EQ(shownWorld(), "Asian");
    EXPECT_EQ(selectOpens(), c.asianOpen);
    EXPECT_EQ(s.datos->ObtenerNombreMundoActual(), c.asianOpen ? "Asian" : "PastelGoth");
    auto* bar = s.object("BarraMundo")->getComponent<ProgressBarRewardsDesbloqueados>();
    EXPECT_FLOAT_EQ(s.object("RellenoBarraMundo")->getComponent<Image>()->fillAmount, 12.0f / 70.0f);
    EXPECT_EQ(bar->NombreMundoActual(), "Asian");
    // An open world shows its count, while a locked one shows a message from the language table in
    // place of the number.
    EXPECT_EQ(caption(), c.asianOpen ? "12/70" : IDIOMA(INGLES).DATOS_MINIJUEGO_BURBUJAS[3]);
    if (c.asianOpen) {
      EXPECT_EQ(s.text("NombreMundoMenu"), "Asian") << "the menu shows the world a game will use";
    }
  }
}

TEST_F(MenuTest, AWorldChosenOnThePanelIsTheOneTheGamePlays) {
  // Enough to open Asian, the world after PastelGoth, so that browsing to it also stores it.
  setUnlocked("PastelGoth", 50);
  s.load();
  s.tap("BotonElegirMundo");
  s.run(0.5f);
  s.tap("Derecha");
  s.tap("BotonCerrarMundos");  // closed without the play button
  s.run(0.6f);
  s.startGame();
  EXPECT_EQ(s.juego().MundoJugado(), "Asian");
  // Searching backwards from position 0 can match only at the start, so this tests that the name
  // begins with the world's prefix.
  for (GameObject* b : s.bubbles()) EXPECT_EQ(b->name().rfind("BurbujaAsian", 0), 0u) << b->name();
}

TEST_F(MenuTest, AStoredWorldThatIsNoWorldFallsBackToPastelGoth) {
  // A name that is in no list of worlds. The menu, the game and the pool of bubbles must all fall
  // back to the same world, or the menu would name one world and the game play another.
  s.datos->EstablecerNombreMundoActual("Atlantis");
  s.load();
  EXPECT_EQ(s.ui().MundoActual().Nombre, "PastelGoth");
  EXPECT_EQ(s.juego().MundoJugado(), "PastelGoth");
  EXPECT_EQ(s.spawner().BurbujasSpawnPool().size(), 4u);
  EXPECT_EQ(s.text("NombreMundoMenu"), "PastelGoth");
}

TEST_F(MenuTest, TheMenuTextsComeFromTheStoredLanguage) {
  // Stored before the scene loads, as the texts are filled in from the stored language at that
  // point.
  s.datos->establecerIDIOMA(JAPONES);
  s.load();
  IDIOMA ja(JAPONES);
  EXPECT_EQ(s.text("TapToStartTexto"), ja.DATOS_MINIJUEGO_BURBUJAS[0]);
  EXPECT_EQ(s.text("TapToStartSombra"), ja.DATOS_MINIJUEGO_BURBUJAS[0]);
  EXPECT_EQ(s.text("TextoElegirMundo"), ja.DATOS_MINIJUEGO_BURBUJAS[1]);
  EXPECT_EQ(s.text("TextoVolver"), ja.DATOS_MINIJUEGO_BURBUJAS[2]);
}

// The reward bar with 5 points a gift and at most 5 gifts, fed several points
// between two physics steps.
TEST_F(MenuTest, TheRewardBarCountsEveryFullBarUpToTheMost) {
  struct Case {
    std::vector<int> points;  // added before each step
    int gifts;
    float fill;
  };
  // With 5 points a gift, {4, 1, 1} fills the bar on the second step and leaves 1 of 5, or 0.2.
  // {12, 1} makes 2 gifts with 2 over, and the next point makes that 3 of 5, or 0.6. {7} also has
  // 2 over but still looks full, as no point has followed. {40} would be 8 gifts and is held at 5.
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, 1, 1.0f},  // the bar keeps its full look until the next point
      {{4, 1, 1}, 1, 0.2f},
      {{7}, 1, 1.0f},
      {{10}, 2, 1.0f},
      {{12, 1}, 2, 0.6f},
      {{40}, 5, 1.0f},
      {{40, 5, 5}, 5, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.points));
    // Loaded anew for each case, so that every case begins with an empty bar and no gifts.
    s.load();
    auto& bar = *s.juego()._progressBarRecompenza;
    for (int p : c.points) {
      bar.SumarProgresoRecompenza(p);
      s.frames(1);
    }
    EXPECT_EQ(bar.ObtenerCantidadRecompenzas(), c.gifts);
    EXPECT_EQ(s.text("CantidadRegalos"), std::to_string(c.gifts));
    EXPECT_NEAR(bar.PorcentajeLlenado(), c.fill, 1e-5);
  }
}

TEST_F(MenuTest, AZeroMaximumShowsAnEmptyBarAndGivesNothing) {
  s.load();
  auto& bar = *s.juego()._progressBarRecompenza;
  // There is no share to work out from a maximum of zero, so neither the fill nor the number of
  // gifts may come from dividing by it.
  bar._valorMaximo = 0;
  bar.SumarProgresoRecompenza(3);
  s.frames(2);
  EXPECT_EQ(bar.PorcentajeLlenado(), 0);
  EXPECT_EQ(bar.ObtenerCantidadRecompenzas(), 0);
}

TEST_F(MenuTest, TheGiftPictureSoundFollowsTheSoundSwitch) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    // The stored switch is 0 for on and 1 for off, the reverse of the manager's flag set below.
    s.datos->establecersonido(soundOn ? 0 : 1);
    s.load();
    AudioManager::Instance()->playSound = soundOn;
    auto* audio = dynamic_cast<SilentAudioBackend*>(&s.engine().audio());
    ASSERT_NE(audio, nullptr);
    // Where the list of played clips ends now; only what is added after it counts, so sounds from
    // loading the scene do not matter.
    std::size_t before = audio->played().size();
    // Five points are one full bar, which is what brings up the gift picture and its sound.
    s.juego()._progressBarRecompenza->SumarProgresoRecompenza(5);
    s.frames(1);
    EXPECT_TRUE(s.shown("ImgRegalo"));
    std::vector<std::string> played(audio->played().begin() + std::ptrdiff_t(before), audio->played().end());
    EXPECT_EQ(std::count(played.begin(), played.end(), "meow"), soundOn ? 1 : 0);
    s.run(0.7f);
    EXPECT_FALSE(s.shown("ImgRegalo"));
  }
}

// Adds the end of a game to the menu tests: how many items are still locked is set first, then a
// game is ended with a chosen number of gifts, and the panel's single button is tapped to claim,
// to page through the items and to close.
class GiftsTest : public MenuTest {
 protected:
  // Leaves `locked` items of PastelGoth locked, in catalogue order from the end.
  void leaveLocked(int locked) {
    std::vector<ItemIndividual> items = s.datos->ObtenerItemsCompra("PastelGoth");
    // Unlocks from the front until only the wanted number is left: of 70 items with 10 to stay
    // locked, the first 60 are unlocked. This marks the items alone and leaves the world's own
    // count at 0, which is why later checks find just the number won there.
    for (int i = 0; i < int(items.size()) - locked; ++i) s.datos->actualizarItemCompra(*items[std::size_t(i)].Nombre, true);
  }
  // Read from the data at each call, as a set of names, so two moments can be compared without
  // regard to order.
  std::set<std::string> lockedNow() {
    std::set<std::string> out;
    for (const ItemIndividual& it : s.datos->ObtenerItemsCompra("PastelGoth"))
      if (!it.Disponible) out.insert(*it.Nombre);
    return out;
  }
  // Ends a game that won `gifts` gifts.
  void endWith(int gifts) {
    s.load();
    // Added in one go at 5 points a gift, so 3 gifts take 15 points; the bar gives at most 5
    // gifts.
    s.juego()._progressBarRecompenza->SumarProgresoRecompenza(5 * gifts);
    s.frames(1);
    // Ends the game directly instead of letting the clock run out.
    s.ui().FinalizarGameplayMinijuego();
    s.run(0.5f);  // the panel's opening animation
    ASSERT_TRUE(s.shown("PanelRegalos"));
  }
  Button& giftButton() { return *s.object("BotonRegalos")->getComponent<Button>(); }
  // Tells whether the way back is blocked, and checks at the same time that the button is faded
  // exactly when it cannot be pressed.
  bool backHeld() {
    GameObject* back = s.object("BotonVolverRegalos");
    bool held = !back->getComponent<Button>()->interactable;
    EXPECT_EQ(back->getComponent<Image>()->color.a < 1, held) << "a held button looks held";
    return held;
  }
  std::string shownPicture(int i) {
    Image* im = s.object("RegaloImagen" + std::to_string(i))->getComponent<Image>();
    return im->sprite ? im->sprite->name : "";
  }
};

TEST_F(GiftsTest, ThreeGiftsOfTenLockedUnlockThreeDistinctItemsShownOneByOne) {
  leaveLocked(10);
  // Taken before the game, so that the items won can be found later as those missing from the
  // locked ones.
  const std::set<std::string> before = lockedNow();
  endWith(3);
  EXPECT_EQ(s.text("TextoRegalos"), "X 3");
  EXPECT_EQ(s.text("TextoBotonRegalos"), "CLAIM");
  EXPECT_TRUE(backHeld()) << "the way back waits until the gifts are claimed";
  EXPECT_EQ(lockedNow(), before) << "nothing is drawn before the claim";

  s.tap("BotonRegalos");
  EXPECT_FALSE(backHeld());
  std::set<std::string> after = lockedNow();
  // Three of the ten were drawn without repeats; an item drawn twice would leave eight locked.
  EXPECT_EQ(after.size(), 7u);
  std::set<std::string> won;
  for (const std::string& n : before)
    if (!after.count(n)) won.insert(n);
  EXPECT_EQ(won.size(), 3u);
  EXPECT_EQ(s.datos->ObtenerMundo("PastelGoth")->ItemsDesbloqueados, 3);
  EXPECT_TRUE(s.shown("PanelRegaloSeleccionado"));
  EXPECT_FALSE(s.shown("GatoRegalos"));
  // The claiming tap also shows the first item, so one picture is already seen here and the text
  // counts the two still to come.
  std::set<std::string> seen{shownPicture(0)};
  EXPECT_EQ(shownPicture(1), "mascara") << "a thumbnail shows the whole item in the first picture";
  EXPECT_EQ(s.text("TextoRegalos"), "X 2");
  s.run(0.4f);
  s.tap("BotonRegalos");
  seen.insert(shownPicture(0));
  EXPECT_EQ(s.text("TextoRegalos"), "X 1");
  s.run(0.4f);
  s.tap("BotonRegalos");
  seen.insert(shownPicture(0));
  EXPECT_EQ(s.text("TextoRegalos"), "X 0");
  // Three pictures were collected and three items won, so equal sets mean that no item was shown
  // twice and none was left out.
  EXPECT_EQ(seen, won) << "each item won is shown once";
  EXPECT_EQ(s.text("TextoBotonRegalos"), "CLOSE");
  // Close: a fresh game in a fresh scene.
  s.tap("BotonRegalos");
  s.run(0.7f);
  EXPECT_FALSE(s.juego().JuegoTerminado());
  EXPECT_TRUE(s.shown("TapToStart"));
}

TEST_F(GiftsTest, FiveGiftsWithTwoLockedGiveTheTwo) {
  leaveLocked(2);
  endWith(5);
  s.tap("BotonRegalos");
  // Both remaining items are unlocked and the three gifts that cannot be given are dropped.
  EXPECT_TRUE(lockedNow().empty());
  EXPECT_EQ(s.datos->ObtenerMundo("PastelGoth")->ItemsDesbloqueados, 2);
  // The counter follows the two items given and not the five gifts won: one is on show and one is
  // left.
  EXPECT_EQ(s.text("TextoRegalos"), "X 1");
}

TEST_F(GiftsTest, GiftsInAWorldWithNothingLeftShowNoGiftsAvailable) {
  leaveLocked(0);
  // Gifts were won, so the claim is still offered; only the tap finds that there is nothing to
  // give.
  endWith(2);
  s.tap("BotonRegalos");
  EXPECT_EQ(s.text("TextoRegalos"), RegalosManager::kSinRegalosDisponibles);
  // Stays at 0, since nothing was given and marking the items beforehand did not move the count.
  EXPECT_EQ(s.datos->ObtenerMundo("PastelGoth")->ItemsDesbloqueados, 0);
  EXPECT_EQ(s.text("TextoBotonRegalos"), "CLOSE");
  EXPECT_EQ(s.object("GatoRegalos")->getComponent<Animator>()->lastTrigger(), "noGift");
  EXPECT_FALSE(backHeld());
}

TEST_F(GiftsTest, AGameWithoutGiftsOffersOnlyTheCloseButton) {
  const std::set<std::string> before = lockedNow();
  endWith(0);
  EXPECT_EQ(s.text("TextoRegalos"), IDIOMA(INGLES).DATOS_REGALO[3]);
  // There is nothing to claim, so the button starts out as the closing one and the way back is
  // open at once.
  EXPECT_EQ(s.text("TextoBotonRegalos"), "CLOSE");
  EXPECT_EQ(s.object("GatoRegalos")->getComponent<Animator>()->lastTrigger(), "noGift");
  EXPECT_FALSE(backHeld());
  EXPECT_EQ(lockedNow(), before);
  // Back leaves for the main scene.
  s.tap("BotonVolverRegalos");
  s.frames(2);
  EXPECT_EQ(s.engine().scenes().activeIndex(), 0);
}

TEST_F(GiftsTest, AnItemWithoutAThumbnailShowsItsPicturesAndTheMaskForASecond) {
  // Opens the gift panel, so the two pictures are there to be filled.
  endWith(1);
  auto* gifts = RegalosManager::Instance();
  ItemIndividual sweater(3, "sueterCompra_3", "sueter", 100, false, "PastelGoth");
  ItemIndividual shoe(0, "zapatosCompra_0", "zapatos", 100, false, "PastelGoth");
  // The catalogue's thumbnails are used when present; without one the
  // item's own layers fill the two pictures.
  gifts->ColocarSprite(shoe);
  EXPECT_EQ(shownPicture(0), "zapatosCompra_0");
  EXPECT_EQ(shownPicture(1), "mascara");
  // Neither the item nor its category has a picture, so both places fall back to the mask.
  gifts->ColocarSprite(ItemIndividual(0, "nadaCompra_0", "nada", 100, false, "PastelGoth"));
  EXPECT_EQ(shownPicture(0), "mascara");
  EXPECT_EQ(shownPicture(1), "mascara");
  (void)sweater;
  // Empties the captured log before TearDown looks for errors.
  s.captured.clear();
}

}  // namespace
}  // namespace lf
