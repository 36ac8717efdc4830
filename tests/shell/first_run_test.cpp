// The first-run walk-through (settings, terms, tutorial), the review prompt
// and the outside links, on the game's own main scene loaded headless.

#include <gtest/gtest.h>

#include "common/main_scene_test.h"
#include "data/xml/helper.h"
#include "i18n/idioma_controller.h"
#include "platform/config/settings.h"
#include "platform/services/main_thread.h"
#include "shell/back_key_controller.h"
#include "shell/links.h"
#include "shell/manejador_url.h"
#include "shell/review_script.h"
#include "shell/tutorial.h"

namespace lf {
namespace {

// Plays the first run on scene 0 by pressing objects by name and reading which panels and texts
// are shown. Progress is kept in the store, which outlives a scene load, so a second start() in
// one test acts as a relaunch with the same save. ReviewPromptTest builds on this fixture with the
// walk-through already marked as done. Helpers that look up scene objects need start() to have run
// first.
class FirstRunTest : public MainSceneTest {
 protected:
  // The current settings are shared by the whole process and the link test replaces them, so they
  // are loaded again from the default file before the next test.
  void TearDown() override {
    Settings::setCurrent(Settings::load(Settings::defaultFile()));
    MainSceneTest::TearDown();
  }
  // A start of the game (or a new start after quitting) on the main scene.
  void start() {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    run(0.1f);
  }
  // True while the walk-through is still due. The stored entry is dereferenced unchecked, so the
  // key must already have been written.
  bool firstRunStored() { return Helper::Deserialize<bool>(*store.getText("mostrarTutorial")); }
  // Looked up on each call, because a new start() builds a new tutorial and a kept reference would
  // point at the old one.
  tutorial& pages() { return *engine.findBehaviour<tutorial>(); }
  // Settings -> terms -> tutorial, as a new player closes them.
  void walkToTheTutorial() {
    // The order matters: the terms open only when the settings close, and the tutorial only when
    // the terms are accepted.
    press("BotonCerrarAjustes");
    press("BotonAceptarTerminos");
    run(0.1f);
  }
};

TEST_F(FirstRunTest, AFreshInstallWalksFromTheSettingsThroughTheTermsToTheTutorial) {
  start();
  EXPECT_TRUE(shown("PanelAjustes"));
  EXPECT_FALSE(shown("termsOfService"));
  press("BotonCerrarAjustes");
  EXPECT_FALSE(shown("PanelAjustes"));
  EXPECT_TRUE(shown("termsOfService"));
  IDIOMA en(INGLES);
  EXPECT_EQ(text("TextoTerminos"), en.TERMS_OF_SERVICE[0]);
  EXPECT_EQ(text("TextoTerminos2"), en.TERMS_OF_SERVICE[1]);
  press("BotonAceptarTerminos");
  run(0.1f);
  EXPECT_FALSE(shown("termsOfService"));
  EXPECT_TRUE(shown("tutorial"));
  EXPECT_FALSE(shown("BotonCerrarTutorial")) << "no way out before the last page";
  EXPECT_EQ(text("TituloTutorial"), en.DATOS_DE_TUTORIAL[0]);
  EXPECT_EQ(text("TituloPagina"), en.DATOS_DE_TUTORIAL_SUB[0]);
  // The two tables are offset by one. DATOS_DE_TUTORIAL[0] is the title common to all pages, so
  // page p has its instruction at p + 1, while its subtitle is at p in DATOS_DE_TUTORIAL_SUB.
  EXPECT_EQ(text("Instruccion"), en.DATOS_DE_TUTORIAL[1]);
  EXPECT_TRUE(firstRunStored()) << "the walk-through is not over yet";
}

TEST_F(FirstRunTest, PagingShowsEachPageAndTheLastOneEndsTheFirstRun) {
  start();
  walkToTheTutorial();
  IDIOMA en(INGLES);
  // Gathers every visible frame and compares the whole list, so it fails when the wanted frame is
  // missing and also when a second one was left on.
  auto frameShown = [&](int page) {
    std::vector<int> pages;
    for (int i = 0; i < 4; ++i)
      if (shown("Cuadro" + std::to_string(i))) pages.push_back(i);
    return pages == std::vector<int>{page};
  };
  press("FlechaIzquierda");
  EXPECT_EQ(pages().counter, 0) << "left at the first page does nothing";
  EXPECT_TRUE(frameShown(0));
  for (int page = 1; page <= 3; ++page) {
    press("FlechaDerecha");
    SCOPED_TRACE(page);
    EXPECT_EQ(pages().counter, page);
    EXPECT_TRUE(frameShown(page));
    EXPECT_EQ(text("TituloPagina"), en.DATOS_DE_TUTORIAL_SUB[std::size_t(page)]);
    EXPECT_EQ(text("Instruccion"), en.DATOS_DE_TUTORIAL[std::size_t(page) + 1]);
    // Reaching page 3 does two things at once: the close button appears and the stored flag turns
    // false. Closing the tutorial is not what ends the first run.
    EXPECT_EQ(shown("BotonCerrarTutorial"), page == 3);
    EXPECT_EQ(firstRunStored(), page < 3);
  }
  press("FlechaDerecha");
  EXPECT_EQ(pages().counter, 3) << "right at the last page does nothing";
  EXPECT_TRUE(frameShown(3));
  press("FlechaIzquierda");
  EXPECT_EQ(pages().counter, 2);
  EXPECT_TRUE(frameShown(2));
  EXPECT_EQ(text("TituloPagina"), en.DATOS_DE_TUTORIAL_SUB[2]);
  // Pressed on page 2: once the last page has been seen, stepping back does not take the way out
  // away.
  press("BotonCerrarTutorial");
  EXPECT_FALSE(shown("tutorial"));

  // Over: the settings and the terms open on their own, and lead nowhere.
  start();
  EXPECT_FALSE(shown("PanelAjustes"));
  press("BotonAjustes");
  EXPECT_TRUE(shown("PanelAjustes"));
  press("BotonCerrarAjustes");
  EXPECT_FALSE(shown("PanelAjustes"));
  EXPECT_FALSE(shown("termsOfService"));
  press("BotonAjustes");
  press("BotonTerminos");
  EXPECT_TRUE(shown("termsOfService"));
  press("BotonAceptarTerminos");
  EXPECT_FALSE(shown("termsOfService"));
  EXPECT_FALSE(shown("tutorial"));
}

TEST_F(FirstRunTest, APlayerWhoLeavesBeforeTheLastPageSeesTheWalkThroughAgain) {
  start();
  walkToTheTutorial();
  // Two presses reach page 2, one short of the page that clears the flag, so the next start begins
  // the walk again.
  press("FlechaDerecha");
  press("FlechaDerecha");
  start();
  EXPECT_TRUE(shown("PanelAjustes"));
  walkToTheTutorial();
  EXPECT_TRUE(shown("tutorial"));
  EXPECT_EQ(pages().counter, 0) << "a new scene starts at the first page";
  EXPECT_FALSE(shown("BotonCerrarTutorial"));
}

TEST_F(FirstRunTest, TheBackKeyCannotSkipTheTutorialBeforeItsLastPage) {
  start();
  walkToTheTutorial();
  BackKeyController* back = engine.findBehaviour<BackKeyController>();
  ASSERT_NE(back, nullptr);
  // On page 0 the back key must leave the tutorial open, as the close button is not offered yet.
  back->onBackKey();
  run(0.1f);
  EXPECT_TRUE(shown("tutorial"));
  // Three presses go from page 0 to page 3, where the same key closes it.
  for (int i = 0; i < 3; ++i) press("FlechaDerecha");
  back->onBackKey();
  run(0.1f);
  EXPECT_FALSE(shown("tutorial"));
}

TEST_F(FirstRunTest, ALanguageChangeMidTutorialRewritesTheShownPage) {
  start();
  walkToTheTutorial();
  press("FlechaDerecha");
  // Page 1 is showing, so subtitle 1 and instruction 2 must change in place, without paging. The
  // terms are rewritten as well, although their panel is already closed.
  IdiomaController::instance()->cambiarIdioma(JAPONES);
  IDIOMA ja(JAPONES);
  EXPECT_EQ(text("TituloTutorial"), ja.DATOS_DE_TUTORIAL[0]);
  EXPECT_EQ(text("TituloPagina"), ja.DATOS_DE_TUTORIAL_SUB[1]);
  EXPECT_EQ(text("Instruccion"), ja.DATOS_DE_TUTORIAL[2]);
  EXPECT_EQ(text("TextoTerminos"), ja.TERMS_OF_SERVICE[0]);
  // Paging on must read the new language too, not texts kept from before the switch.
  press("FlechaDerecha");
  EXPECT_EQ(text("TituloPagina"), ja.DATOS_DE_TUTORIAL_SUB[2]);
}

class ReviewPromptTest : public FirstRunTest {
 protected:
  void SetUp() override {
    FirstRunTest::SetUp();
    // Marks the walk-through as done, so that its panels do not open over the review question. It
    // uses datos, so it comes after the base SetUp.
    datos->noMostrarTutorial();
  }
  // `n` saves, counted as the library counts them.
  void saves(int n) {
    datos->obtenerContador();  // the main scene reads (and so stores) it first
    for (int i = 0; i < n; ++i) datos->aumentarContador();
  }
  // A start that lets the intro play out.
  void startAndWait() {
    start();
    // Long enough for the intro to end, which is when the question appears. Tests that need to act
    // during the intro call start() alone.
    run(2.6f);
  }
  // The panel serves other questions too, so its being visible is not enough: the first text must
  // be the review's, in English.
  bool asking() { return shown("panelConfirmar") && text("texto1") == IDIOMA(INGLES).DATOS_REVIEW[0]; }
};

TEST_F(ReviewPromptTest, ThreeSavesAskNothingTheFourthAsksAtTheNextStart) {
  saves(3);
  startAndWait();
  EXPECT_FALSE(shown("panelConfirmar"));
  // The count is stored, so this single save adds to the three from before the restart and makes
  // four.
  saves(1);
  startAndWait();
  ASSERT_TRUE(asking());
  EXPECT_EQ(text("texto2"), IDIOMA(INGLES).DATOS_REVIEW[1]);
  // The name field and the rename button belong to other uses of the same panel and must be hidden
  // for this one.
  EXPECT_FALSE(shown("inputNombre"));
  EXPECT_FALSE(shown("btnRename"));
  startAndWait();
  EXPECT_TRUE(asking()) << "asked again at every start until answered";
}

TEST_F(ReviewPromptTest, EitherAnswerEndsTheQuestionForGood) {
  struct Case {
    const char* button;
    int reviewsAsked;
  };
  for (Case c : {Case{"btnCerrar", 0}, Case{"btnConfirmar", 1}}) {
    SCOPED_TRACE(c.button);
    // Both cases share one store and one set of devices. Without this removal and the reset of the
    // request count, the first answer would silence the second case.
    store.remove("mostrarReview");
    devices.storeReview->requests = 0;
    saves(4);
    startAndWait();
    ASSERT_TRUE(asking());
    press(c.button);
    run(0.1f);
    // Runs the work queued for the main thread, so that a review request made that way is counted
    // below.
    mainThread().runPending();
    EXPECT_FALSE(shown("panelConfirmar"));
    EXPECT_EQ(devices.storeReview->requests, c.reviewsAsked);
    // Declining and accepting store the same false; only the request count tells them apart.
    EXPECT_FALSE(Helper::Deserialize<bool>(*store.getText("mostrarReview")));
    startAndWait();
    EXPECT_FALSE(shown("panelConfirmar"));
  }
}

TEST_F(ReviewPromptTest, AnEarlierQuestionsActionNeverAnswersTheReview) {
  saves(4);
  start();
  // While the intro plays, an earlier question leaves its action on the
  // confirm button (as the library's save question does): the review
  // question replaces it.
  int stale = 0;
  // Added after start() but before the intro ends, so it is already on the button when the review
  // sets up its own action.
  object("btnConfirmar")->getComponent<Button>()->onClick.addListener([&] { ++stale; });
  run(2.6f);
  ASSERT_TRUE(asking());
  press("btnConfirmar");
  mainThread().runPending();
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(devices.storeReview->requests, 1);
  // Answered: the buttons hold nothing the review added.
  ReviewScript* review = engine.findBehaviour<ReviewScript>();
  ASSERT_NE(review, nullptr);
  // Zero means that the earlier listener is gone as well as the review's own.
  EXPECT_EQ(review->btnAceptar->onClick.listenerCount(), 0u);
  EXPECT_EQ(review->btnCerrar->onClick.listenerCount(), 0u);
}

TEST_F(FirstRunTest, EachLinkOpensItsOwnSettingAndTheStoreLinksShareADefault) {
  datos->noMostrarTutorial();
  start();
  ManejadorURL* urls = engine.findBehaviour<ManejadorURL>();
  ASSERT_NE(urls, nullptr);
  struct Op {
    void (ManejadorURL::*call)();
    Link link;
  };
  const Op ops[] = {
      {&ManejadorURL::openPolicy, links::kPrivacy},  {&ManejadorURL::openQuenzel, links::kMakerPrivacy},
      {&ManejadorURL::openStore, links::kStore},     {&ManejadorURL::openGamePlaystore, links::kGameStore},
      {&ManejadorURL::openfbpage, links::kFacebook}, {&ManejadorURL::openIgpage, links::kInstagram}};
  // Empty settings make every link fall back to its default.
  Settings::setCurrent({});
  for (const Op& op : ops) (urls->*op.call)();
  ASSERT_EQ(devices.addressOpener->opened.size(), 6u);
  // Positions follow the order of ops: 0 is the privacy policy, and 1 to 3 are the maker's privacy
  // page, the store and the game's store page, which share one default.
  EXPECT_EQ(devices.addressOpener->opened[1], devices.addressOpener->opened[2]);
  EXPECT_EQ(devices.addressOpener->opened[1], devices.addressOpener->opened[3]);
  EXPECT_NE(devices.addressOpener->opened[0], devices.addressOpener->opened[1]);

  // Every link follows its own setting; one the device will not open is refused.
  Settings::setCurrent(
      Settings::parse("[links]\nprivacy = https://example.org/p\nmaker_privacy = https://example.org/m\n"
                      "store = https://example.org/s\ngame_store = https://example.org/g\n"
                      "facebook = https://example.org/f\ninstagram = file:///etc/passwd\n",
                      "test"));
  // Only the opened list is cleared. The refused list is kept, so the later check also shows that
  // no default was refused.
  devices.addressOpener->opened.clear();
  for (const Op& op : ops) (urls->*op.call)();
  // Five addresses for six calls: the Instagram setting has a file: address, which ends up in the
  // refused list and leaves no gap here.
  EXPECT_EQ(devices.addressOpener->opened,
            (std::vector<std::string>{"https://example.org/p", "https://example.org/m", "https://example.org/s",
                                      "https://example.org/g", "https://example.org/f"}));
  EXPECT_EQ(devices.addressOpener->refused, std::vector<std::string>{"file:///etc/passwd"});

  // The settings panel's buttons reach them.
  devices.addressOpener->opened.clear();
  press("BotonAjustes");
  for (const char* button : {"BotonPrivacidad", "BotonFacebook", "BotonTiendaJuego"}) press(button);
  EXPECT_EQ(devices.addressOpener->opened,
            (std::vector<std::string>{"https://example.org/p", "https://example.org/f", "https://example.org/g"}));
}

}  // namespace
}  // namespace lf
