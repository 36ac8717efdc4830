// The editor's menu over the library's scene: each entry and what an
// unknown one does, the leave question and leaving, which pop-up panel the
// closing routine closes (the store with the notice over it, the store
// alone), and the numbered gallery pictures.

#include "editor/menu/editor_menu.h"

#include <gtest/gtest.h>

#include "../library/biblioteca_fixture.h"
#include "platform/services/test_devices.h"

namespace lf {
namespace {

using test::BibliotecaScene;

// Builds the library scene, adds four hidden panels and an EditorMenu wired to them, and lets the
// tests call the menu's methods and look at which panels are active. Members are initialised in
// declaration order: the test devices are installed before the scene is built, and engine can
// refer to the scene's engine because b already exists. The tests cover the menu entries, leaving
// through the question or the saved notice, closing panels with and without an animation, and
// saving pictures. Where a result takes time, they run frames before checking it.
struct MenuScene {
  TestDeviceSet devices = installTestDevices();
  BibliotecaScene b;
  Engine& engine;
  EditorMenu* menu = nullptr;
  GameObject* panelMenu;
  GameObject* settings;
  GameObject* terms;
  GameObject* tienda;

  explicit MenuScene(const std::string& carpeta) : b(carpeta), engine(b.s->engine) {
    registerEditorMenuBehaviours();
    panelMenu = engine.createObject("panelMenu");
    settings = engine.createObject("panelSettings");
    terms = engine.createObject("termsOfService");
    tienda = engine.createObject("tienda");
    // The store closes by its animation, as in the game.
    Animator* a = tienda->addComponent<Animator>();
    // The trigger "isClose" leads to the state "cerrar", whose clip lasts 0.25 s; the two strings
    // must match for the close to play.
    a->states = {AnimatorState{.name = "cerrar", .clip = ClipKind::FadeOut, .length = 0.25f}};
    a->transitions = {AnimatorTransition{.trigger = "isClose", .state = "cerrar"}};
    for (GameObject* o : {panelMenu, settings, terms, tienda}) o->setActive(false);
    menu = engine.createObject("EditorMenu")->addComponent<EditorMenu>();
    menu->panelMenu = panelMenu;
    menu->panelSettings = settings;
    menu->paneltermsOfService = terms;
    menu->tienda = tienda;
    // This is the notice panel, not the confirmation panel b.confirmar, in spite of the field's
    // name.
    menu->panelConfirmacion = b.aviso;
    b.frame();
  }
  // The lf:: is needed because the member devices hides the function of that name. The body runs
  // before the members are destroyed, so the scene still exists during the reset.
  ~MenuScene() { lf::devices().reset(); }
  // Counts 0.02 s for each frame, so frames(0.5f) runs about 25 of them.
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) b.frame();
  }
  bool shown(GameObject* o) { return o->activeSelf(); }
};

TEST(EditorMenuEntries, EachValueDoesItsOneThingAndHidesTheMenu) {
  struct Case {
    const char* value;
    std::function<bool(MenuScene&)> done;
  };
  const Case cases[] = {
      {"settings", [](MenuScene& m) { return m.shown(m.settings); }},
      {"terms", [](MenuScene& m) { return m.shown(m.terms) && !m.shown(m.settings); }},
      {"save", [](MenuScene& m) { return m.shown(m.b.confirmar) && m.b.nombreVisible(); }},
      {"load", [](MenuScene& m) { return m.b.control->panelPersonajeCargar->activeSelf(); }},
      {"share",
       [](MenuScene& m) {
         // The share sheet is checked only after two more frames, since the request need not be
         // there when cambioMenu returns.
         m.b.frame();
         m.b.frame();
         return m.devices.shareSheet->requests.size() == 1;
       }},
      // Anything else, and nothing, only hide the menu.
      {"Settings", [](MenuScene& m) { return !m.shown(m.settings) && !m.shown(m.b.confirmar); }},
      {"", [](MenuScene& m) { return !m.shown(m.settings) && !m.shown(m.terms); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // A new scene for each case, so a panel opened by one entry cannot satisfy the check of the
    // next.
    MenuScene m("menu-entries");
    // Settings is opened first so that the "terms" check proves the entry hides it; otherwise it
    // would be hidden from the start.
    if (std::string_view(c.value) == "terms") m.settings->setActive(true);
    m.panelMenu->setActive(true);
    m.menu->cambioMenu(c.value);
    EXPECT_FALSE(m.shown(m.panelMenu));
    EXPECT_TRUE(c.done(m));
  }
}

TEST(EditorMenuEntries, MostrarMenuToggles) {
  MenuScene m("menu-toggle");
  m.menu->MostrarMenu();
  EXPECT_TRUE(m.shown(m.panelMenu));
  m.menu->MostrarMenu();
  EXPECT_FALSE(m.shown(m.panelMenu));
}

// "exit" hides the sticker layer and asks first, with neither the name nor the rename field
// showing. Confirming brings the layer back and opens the character list.
TEST(EditorMenuLeave, TheQuestionThenLeavingForTheCharacterList) {
  MenuScene m("menu-leave");
  GameObject* stickers = m.b.control->ObjetosDrag.get();
  m.menu->cambioMenu("exit");
  EXPECT_FALSE(stickers->activeSelf());
  EXPECT_TRUE(m.shown(m.b.confirmar));
  EXPECT_EQ(m.b.titulo(), "Are you sure?");
  EXPECT_EQ(m.b.mensaje(), "You will lose your character if you did not save.");
  EXPECT_FALSE(m.b.nombreVisible());
  EXPECT_FALSE(m.b.renameVisible());
  m.frames(0.5f);
  m.b.pulsarConfirmar();
  m.frames(1.0f);
  // The confirmation panel closed; no stored stickers: the layer is shown, empty.
  EXPECT_FALSE(m.shown(m.b.confirmar));
  EXPECT_TRUE(stickers->activeSelf());
  EXPECT_EQ(stickers->childCount(), 0);
  EXPECT_TRUE(m.b.control->panelPersonajeCargar->activeSelf());
}

// Closing the notice that follows a save opens the character list with no further question.
TEST(EditorMenuLeave, ClosingTheSavedNoticeLeavesTheEditor) {
  MenuScene m("menu-notice");
  m.b.guardarNuevo("Mia");
  ASSERT_TRUE(m.shown(m.b.aviso));
  m.b.aviso->findChild("btnCerrar")->getComponent<Button>()->press();
  m.frames(1.0f);
  EXPECT_TRUE(m.b.control->panelPersonajeCargar->activeSelf());
  EXPECT_EQ(m.b.entradas(), std::vector<std::string>{"MiaPanel"});
}

// Each call closes one panel: the notice goes first, then the confirmation panel, and the store
// stays open through both. No frames run between the calls, so these two hide at once.
TEST(EditorMenuClosing, TheStoreWithTheNoticeOverIt) {
  MenuScene m("menu-close-store");
  m.tienda->setActive(true);
  m.b.aviso->setActive(true);
  m.b.confirmar->setActive(true);
  m.menu->cerrarPanel();
  EXPECT_FALSE(m.shown(m.b.aviso));
  EXPECT_TRUE(m.shown(m.b.confirmar));
  EXPECT_TRUE(m.shown(m.tienda));
  m.menu->cerrarPanel();
  EXPECT_FALSE(m.shown(m.b.confirmar));
  EXPECT_TRUE(m.shown(m.tienda));
}

TEST(EditorMenuClosing, TheStoreAloneClosesAndHides) {
  MenuScene m("menu-close-alone");
  m.tienda->setActive(true);
  m.menu->cerrar();
  EXPECT_EQ(m.tienda->getComponent<Animator>()->lastTrigger(), "isClose");
  EXPECT_TRUE(m.shown(m.tienda));  // while its animation plays
  // 0.8 s leaves ample time for the 0.25 s clip to end and the store to be hidden.
  m.frames(0.8f);
  EXPECT_FALSE(m.shown(m.tienda));
}

// Neither panel has an Animator and the store is hidden, so a single cerrar logs the fact and
// hides both without a frame passing. The sticker layer is active afterwards.
TEST(EditorMenuClosing, WithoutAnimationOrPanelTheyHideAtOnce) {
  MenuScene m("menu-close-plain");
  m.settings->setActive(true);
  m.terms->setActive(true);
  m.menu->cerrar();
  EXPECT_TRUE(m.b.s->log.contains("no animation detected"));
  EXPECT_FALSE(m.shown(m.settings));
  EXPECT_FALSE(m.shown(m.terms));
  EXPECT_TRUE(m.b.control->ObjetosDrag->activeSelf());
}

// The second call comes before any frame has run and is dropped, so three calls save two pictures.
// The counter holds the next number to use: after capture0 and capture1 it stands at 2.
TEST(EditorMenuPictures, NumberedFromTheStoredCounterOneAtATime) {
  MenuScene m("menu-pictures");
  m.menu->capturarImagen();
  m.menu->capturarImagen();  // still being taken: not a second picture
  m.frames(0.1f);
  m.menu->capturarImagen();
  m.frames(0.1f);
  ASSERT_EQ(m.devices.gallery->saved.size(), 2u);
  EXPECT_EQ(m.devices.gallery->saved[0].fileName, "capture0.JPG");
  EXPECT_EQ(m.devices.gallery->saved[1].fileName, "capture1.JPG");
  EXPECT_EQ(m.b.datos->ObtenerIndiceFotos(), 2);
}

}  // namespace
}  // namespace lf
