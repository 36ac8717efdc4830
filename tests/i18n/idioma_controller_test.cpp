// The language switch on a small scene: the labels it writes, the drop-down,
// the stored number and the help panel's refresh.

#include "i18n/idioma_controller.h"

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "platform/config/settings.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"

namespace lf {
namespace {

// Stands in for the help panel: counts how often it re-read its texts.
class HelpPanel : public Behaviour {
  LF_BEHAVIOUR(HelpPanel)

 public:
  void EstablecerIdiomatutorial() { ++refreshed; }
  int refreshed = 0;
};

// Tests seed a language through `datos` and read the raw stored text back from `store`, so both
// sides of the saving are seen. `store` is declared first because `datos` is built on it.
class IdiomaControllerTest : public ::testing::Test {
 protected:
  MemoryStore store;
  ManejadorDatos datos{store};
  Engine engine;
  // Filled in the same order as the controller's own lists, so editorButtons[i] is the label the
  // controller knows as textosBotones[i].
  std::vector<Text*> editorButtons, menuButtons, storeLabels;
  Dropdown* dropdown = nullptr;
  HelpPanel* help = nullptr;

  void SetUp() override {
    log::setStderr(false);
    // The folder and the settings are static state that outlives a test, so they are set again
    // before each one.
    IDIOMA::setFolder(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang");
    Settings::setCurrent({});
    registerI18nBehaviours();
  }

  // The stored number as the game stores it (an XML int).
  int storedLanguage() { return Helper::Deserialize<int>(*store.getText("ESTA_BLECER_IDIOMA")); }

  Text* label(const std::string& name, const std::string& text) {
    auto* t = engine.createObject(name)->addComponent<Text>();
    t->text = text;
    return t;
  }

  IdiomaController& startScene() {
    // The scope closes when this function returns, after the lists and callbacks are wired. Tests
    // then call engine.frame themselves, which lets them look at the controller before its first
    // frame.
    Engine::BuildScope build(engine);
    auto* controller = engine.createObject("IdiomaController")->addComponent<IdiomaController>();
    // 14 editor labels: more than the table's 12, as a careless scene might have.
    for (int j = 0; j < 14; ++j) {
      editorButtons.push_back(label("editor" + std::to_string(j), "scene text " + std::to_string(j)));
      controller->textosBotones.push_back(editorButtons.back());
    }
    // These labels start empty, while the editor labels start with their own text, so a label the
    // controller skipped can be told from one it wrote.
    for (int j = 0; j < 6; ++j) {
      menuButtons.push_back(label("menu" + std::to_string(j), ""));
      controller->textosBotonesMain.push_back(menuButtons.back());
    }
    storeLabels.push_back(label("storeTitle", ""));
    controller->textosTienda.push_back(storeLabels.back());
    dropdown = engine.createObject("idiomaDropDown")->addComponent<Dropdown>();
    controller->idiomaDropDown = dropdown;
    help = engine.createObject("tutorial")->addComponent<HelpPanel>();
    controller->languageApplied.add([this] { help->EstablecerIdiomatutorial(); });
    // With this listener, setting the drop-down takes the same path as a player's pick: the value
    // goes to cambiarIdioma.
    dropdown->onValueChanged.addListener([controller](int v) { controller->cambiarIdioma(v); });
    return *controller;
  }
};

TEST_F(IdiomaControllerTest, FirstStartShowsEnglishAndStoresIt) {
  startScene();
  engine.frame(0.02f);
  EXPECT_EQ(storedLanguage(), 0);
  EXPECT_EQ(editorButtons[0]->text, "EXIT");
  EXPECT_EQ(editorButtons[11]->text, "STORE");
  EXPECT_EQ(menuButtons[4]->text, "Dress up");
  EXPECT_EQ(storeLabels[0]->text, "STORE") << "the store title is entry 1 of its table";
  EXPECT_EQ(dropdown->value, 0);
  // One option per language, numbered 0 to 6.
  EXPECT_EQ(dropdown->options.size(), 7u);
  EXPECT_EQ(help->refreshed, 1);
}

// The scene texts of labels 3 and 4 must survive two passes here: English at the start, then
// Japanese.
TEST_F(IdiomaControllerTest, PickingJapaneseChangesLabelsAtOnceButNotThirdAndFourth) {
  startScene();
  engine.frame(0.02f);
  dropdown->setValue(JAPONES);
  EXPECT_EQ(storedLanguage(), JAPONES);
  EXPECT_EQ(editorButtons[0]->text, "終了");
  EXPECT_EQ(editorButtons[3]->text, "scene text 3");
  EXPECT_EQ(editorButtons[4]->text, "scene text 4");
  EXPECT_EQ(editorButtons[10]->text, "FULL SCREEN");
  EXPECT_EQ(editorButtons[12]->text, "scene text 12") << "labels beyond the table are left alone";
  EXPECT_EQ(IdiomaController::instance()->obtenerIDIOMA().idioma, JAPONES);
  // One refresh from the start and one from the pick.
  EXPECT_EQ(help->refreshed, 2);
}

TEST_F(IdiomaControllerTest, StoredLanguageIsShownAtStart) {
  // Stored before the scene is built, because the controller already holds the Russian record when
  // startScene returns.
  datos.establecerIDIOMA(RUSO);
  IdiomaController& controller = startScene();
  EXPECT_EQ(controller.idiomaActual.FULLBODY_FACE[1], "ЛИЦО") << "the record exists before the scene starts";
  engine.frame(0.02f);
  EXPECT_EQ(dropdown->value, RUSO);
  EXPECT_EQ(menuButtons[0]->text, "Настройки");
  EXPECT_EQ(storedLanguage(), RUSO) << "setting the drop-down did not store again";
}

TEST_F(IdiomaControllerTest, DamagedStoredNumberShowsEnglishAndKeepsTheValue) {
  // One number below the range 0 to 6, the first one above it, and one far above it.
  for (int damaged : {-3, 7, 42}) {
    datos.establecerIDIOMA(damaged);
    // startScene appends to these lists. Without clearing, menuButtons[4] would still be the first
    // turn's label, and the later turns would check nothing new.
    editorButtons.clear();
    menuButtons.clear();
    storeLabels.clear();
    IdiomaController& controller = startScene();
    engine.frame(0.02f);
    EXPECT_EQ(controller.idiomaActual.idioma, INGLES) << damaged;
    EXPECT_EQ(menuButtons[4]->text, "Dress up") << damaged;
    EXPECT_EQ(dropdown->value, 0) << damaged;
    EXPECT_EQ(storedLanguage(), damaged) << "left until the player picks a language";
    // Takes this turn's controller away before the next turn builds its own in the same engine.
    engine.destroy(&controller.gameObject());
    engine.frame(0.02f);
  }
}

TEST_F(IdiomaControllerTest, OnlyLanguageNumbersAreStored) {
  IdiomaController& controller = startScene();
  engine.frame(0.02f);
  controller.cambiarIdioma(CHINO);
  // 9 is no language, so the call must change nothing: the store, the record and the labels keep
  // the Chinese set by the call before.
  controller.cambiarIdioma(9);
  EXPECT_EQ(storedLanguage(), CHINO);
  EXPECT_EQ(controller.idiomaActual.idioma, CHINO);
  EXPECT_EQ(menuButtons[1]->text, "礼物");
}

}  // namespace
}  // namespace lf
