// The game's own scene files, loaded headless through the scene list: the
// first start, the language switch reaching the minigame scenes, and the
// music and sound switches across scene loads.

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "common/main_scene_test.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "editor/mover_capa.h"
#include "i18n/idioma_controller.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/shell_controllers.h"
#include "shell/ui_manager_dress_up.h"
#include "tools/orden_botones_controller.h"

namespace lf {
namespace {

class ShellScenesTest : public MainSceneTest {
 protected:
  SilentAudioBackend* audio = nullptr;

  void SetUp() override {
    MainSceneTest::SetUp();
    // A returning player: the first-run walk-through has its own tests.
    datos->noMostrarTutorial();
    auto backend = std::make_unique<SilentAudioBackend>();
    audio = backend.get();
    engine.setAudio(std::move(backend));
  }

  // Starts the game on scene 0 and lets the intro play out.
  void startGame() {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    run(2.6f);
  }
  void loadScene(int index) {
    engine.scenes().load(index);
    run(0.1f);
    ASSERT_EQ(engine.scenes().activeIndex(), index);
  }
  AudioSource& music() { return *object("backgroundMusic")->getComponent<AudioSource>(); }
  std::string pictureOf(const std::string& name) {
    Image* image = object(name)->getComponent<Image>();
    return image && image->sprite ? image->sprite->name : "";
  }
  int storedLanguage() { return Helper::Deserialize<int>(*store.getText("ESTA_BLECER_IDIOMA")); }
};

TEST_F(ShellScenesTest, FirstStartShowsTheIntroThenTheMenuInEnglishWithMusic) {
  ASSERT_TRUE(engine.scenes().loadNow(0));
  engine.frame(kStep);
  EXPECT_TRUE(shown("LogoPanel"));
  EXPECT_EQ(storedLanguage(), INGLES);
  run(2.6f);
  EXPECT_FALSE(shown("LogoPanel"));
  EXPECT_FALSE(introScript::Instance()->fjoin);
  for (const char* name : {"PanelStart", "PanelBackground", "Personajes"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"PanelPrincipal", "PanelPartesEditor", "PanelPartesMulti", "BotonesMulti", "BotonesEditor",
                           "BotonesColor", "Personaje", "PanelTienda", "PanelParaCaptura"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(text("TextoDressUp"), "Dress up");
  EXPECT_EQ(text("TextoMascotas"), "Pet collector");
  EXPECT_EQ(text("TextoMusica"), "Music");
  EXPECT_EQ(text("IdiomaTexto"), "English");
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 0);
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 0);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(pictureOf("BotonMusica"), "botones_12");
  EXPECT_EQ(devices.storagePermission->requests, 0);  // granted already on this device
}

TEST_F(ShellScenesTest, ASwitchToJapaneseReachesTheLabelsAndTheMinigameScenes) {
  startGame();
  const std::string opacity = text("TextoOpacidad"), colour = text("TextoColor");
  IdiomaController::instance()->cambiarIdioma(JAPONES);
  IDIOMA ja(JAPONES);
  EXPECT_EQ(storedLanguage(), JAPONES);
  EXPECT_EQ(text("TextoEditor0"), ja.DATOS_DE_LAYOUT_EDITOR[0]);
  EXPECT_EQ(text("TextoEditor11"), ja.DATOS_DE_LAYOUT_EDITOR[11]);
  EXPECT_EQ(text("TextoOpacidad"), opacity) << "label 3 of the editor keeps its text";
  EXPECT_EQ(text("TextoColor"), colour) << "label 4 of the editor keeps its text";
  EXPECT_EQ(text("TextoDressUp"), ja.DATOS_MENU[4]);
  EXPECT_EQ(text("TituloTienda"), ja.DATOS_TIENDA[1]);
  EXPECT_EQ(text("TituloAjustes"), ja.DATOS_DE_CONFIGURACION[0]);
  // A panel's labels take the language when the panel is shown.
  UIManagerDressUp::Instance()->AbrirPanelFreePack();
  run(0.1f);
  EXPECT_EQ(text("TituloPalabra"), ja.DATOS_REGALO[5]);

  // The bubble screen shows its world instead of a title.
  for (auto [index, title] : {std::pair{1, -1}, std::pair{2, 5}}) {
    loadScene(index);
    if (title >= 0) {
      EXPECT_EQ(text("SombraTitulo"), ja.DATOS_MENU[title]);
      EXPECT_EQ(text("Titulo"), ja.DATOS_MENU[title]) << "the title's front copy follows its shadow";
    }
    EXPECT_EQ(text("TextoVolver"), ja.DATOS_MINIJUEGO_BURBUJAS[2]);
    press("BotonVolver");
    run(0.1f);
    ASSERT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_TRUE(shown("PanelStart"));
    EXPECT_FALSE(shown("LogoPanel")) << "the intro played again";
    EXPECT_EQ(text("TextoDressUp"), ja.DATOS_MENU[4]);
  }
}

TEST_F(ShellScenesTest, MusicRunsOnAcrossScenesAndStaysOffOnceTurnedOff) {
  startGame();
  VoiceId voice = music().voice();
  loadScene(1);
  loadScene(0);
  run(0.6f);
  EXPECT_EQ(music().voice(), voice) << "the music restarted on a scene load";
  EXPECT_EQ(engine.findObjectsOfType<AudioManager>(true).size(), 1u);
  EXPECT_EQ(engine.findObjectsOfType<BgMusicManager>(true).size(), 1u);

  press("BotonAjustes");  // the switches live in the settings panel
  press("BotonMusica");
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(pictureOf("BotonMusica"), "botones_13");
  loadScene(2);
  EXPECT_FALSE(music().isPlaying());
  loadScene(0);
  run(0.6f);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(pictureOf("BotonMusica"), "botones_13");
  EXPECT_EQ(pictureOf("BotonSonido"), "botones_12");
  press("BotonAjustes");
  press("BotonMusica");
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(pictureOf("BotonMusica"), "botones_12");
}

TEST_F(ShellScenesTest, WithSoundsOffButtonsClickSilentlyWhileTheMusicPlays) {
  startGame();
  auto clicks = [&] { return std::count(audio->played().begin(), audio->played().end(), "click"); };
  press("BotonAjustes");
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(shown("PanelAjustes"));
  press("BotonSonido");
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 1);
  EXPECT_EQ(pictureOf("BotonSonido"), "botones_13");
  long before = clicks();
  press("BotonCerrarAjustes");
  EXPECT_FALSE(shown("PanelAjustes"));
  press("BotonDressUp");
  EXPECT_EQ(clicks(), before);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(ShellScenesTest, AStoredLanguageOutsideTheSevenShowsEnglishAndIsLeftAsItIs) {
  const std::string damaged = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>9</int>";
  store.setText("ESTA_BLECER_IDIOMA", damaged);
  startGame();
  EXPECT_EQ(text("TextoDressUp"), "Dress up");
  EXPECT_EQ(text("IdiomaTexto"), "English");
  EXPECT_EQ(*store.getText("ESTA_BLECER_IDIOMA"), damaged);
  loadScene(1);
  EXPECT_EQ(text("TextoVolver"), "Back");
}

TEST_F(ShellScenesTest, TheMenuButtonsLeadWhereTheySay) {
  startGame();
  press("BotonDressUp");
  run(0.6f);
  EXPECT_TRUE(shown("BotonesMulti"));
  EXPECT_FALSE(shown("PanelStart"));
  press("BotonPersonajeNuevo");
  EXPECT_TRUE(UIManagerDressUp::Instance()->esEditor);
  EXPECT_TRUE(shown("Personaje"));
  press("BotonEditor0");  // EXIT
  EXPECT_FALSE(UIManagerDressUp::Instance()->esEditor);
  EXPECT_TRUE(shown("BotonesMulti"));
  press("BotonInicio");
  run(0.6f);
  EXPECT_TRUE(shown("PanelStart"));

  // The day's free gift: claimed (the gift packs are owned, so nothing comes), then closed.
  press("BotonRegalos");
  EXPECT_TRUE(shown("PanelRecompenzazDressup"));
  EXPECT_EQ(text("TextoReclamar"), "CLAIM");
  press("BotonReclamar");
  EXPECT_EQ(text("TextoRecompensa"), "NO GIFTS :C");
  EXPECT_EQ(text("TextoReclamar"), "CLOSE");
  press("BotonReclamar");
  run(0.6f);
  EXPECT_FALSE(shown("PanelRecompenzazDressup"));

  press("BotonIniciarSesion");
  EXPECT_TRUE(shown("PanelSesion"));
  press("BotonCerrarSesion");
  EXPECT_FALSE(shown("PanelSesion"));

  press("BotonGacha");
  run(0.1f);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  press("BotonVolver");
  run(0.1f);
  press("BotonMascotas");
  run(0.1f);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
}

// The editor bar's tool buttons reach the layer menu and the tool panels; the
// face/body zoom is offered beside the character.
TEST_F(ShellScenesTest, TheEditorToolButtonsOpenTheirMenuAndPanels) {
  startGame();
  press("BotonDressUp");
  run(0.6f);
  press("BotonPersonajeNuevo");
  run(0.3f);
  EXPECT_TRUE(shown("BotonEditor10")) << "the face/body zoom";
  // The position tool works on the open part.
  press("Btnojos");
  run(0.3f);

  EXPECT_FALSE(shown("MenuCapas"));
  press("BotonEditor2");  // LAYERS
  EXPECT_TRUE(shown("MenuCapas"));
  press("BotonEditor2");
  EXPECT_FALSE(shown("MenuCapas"));

  OrdenBotonesController* herramientas = object("PanelPartes")->getComponent<OrdenBotonesController>();
  ASSERT_TRUE(herramientas);
  auto estado = [&](const std::string& panel) { return object(panel)->getComponent<Animator>()->currentState(); };
  // A panel can be "open" and still drawn fully transparent: check what shows.
  auto opacidad = [&](const std::string& panel) {
    CanvasGroup* g = object(panel)->getComponent<CanvasGroup>();
    return g ? g->alpha : 1.0f;
  };
  struct Caso {
    const char* boton;
    const char* panel;
    int herramienta;
  };
  for (const Caso& c : {Caso{"BotonOpacidad", "PanelOpacidad", 3}, Caso{"BotonEditor1", "PanelPos", 4}}) {
    press(c.boton);
    run(0.3f);
    EXPECT_EQ(estado(c.panel), "abierto") << c.boton;
    EXPECT_FLOAT_EQ(opacidad(c.panel), 1.0f) << c.boton;
    EXPECT_EQ(herramientas->CURRENT_BUTTON, c.herramienta) << c.boton;
  }
  EXPECT_EQ(estado("PanelOpacidad"), "cerrado") << "opening the position panel closes the opacity one";
  EXPECT_FLOAT_EQ(opacidad("PanelOpacidad"), 0.0f);
  press("BotonEditor1");
  run(0.3f);
  EXPECT_EQ(estado("PanelPos"), "cerrado") << "a second press closes the panel";

  // Colour swaps the part's own buttons for the colour panel, and back.
  EXPECT_TRUE(shown("AccionesParte"));
  press("BotonColor");
  run(0.3f);
  EXPECT_EQ(estado("PanelColor"), "abierto");
  EXPECT_FLOAT_EQ(opacidad("PanelColor"), 1.0f);
  EXPECT_FALSE(shown("AccionesParte"));
  press("BotonColor");
  run(0.3f);
  EXPECT_EQ(estado("PanelColor"), "cerrado");
  EXPECT_TRUE(shown("AccionesParte"));
}

// The tool panels name their tool in the player's language, beside the
// "not yet" clock until the tool is there (the position tool has its mirror
// and reset buttons, the colour tool its title); no English-only sentence is
// left in them.
TEST_F(ShellScenesTest, TheToolPanelsNameTheirToolInThePlayersLanguage) {
  startGame();
  IdiomaController::instance()->cambiarIdioma(ARABE);
  IDIOMA ar(ARABE);
  press("BotonDressUp");
  run(0.6f);
  press("BotonPersonajeNuevo");
  run(0.3f);
  for (auto [panel, indice] : {std::pair{"PanelLayers", 2}, std::pair{"PanelPos", 1}}) {
    GameObject* texto = object(panel)->findChild("Texto");
    ASSERT_TRUE(texto) << panel;
    EXPECT_EQ(texto->getComponent<Text>()->text, ar.DATOS_DE_LAYOUT_EDITOR[std::size_t(indice)]) << panel;
    if (std::string_view(panel) == "PanelPos")
      EXPECT_TRUE(object(panel)->findChild("AccionesPosicion/BotonGirarPosicion")) << panel;
    else EXPECT_TRUE(object(panel)->findChild("Pronto")) << panel;
  }
  GameObject* titulo = object("PanelColor")->findChild("Titulo");
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->getComponent<Text>()->text, ar.DATOS_DE_LAYOUT_EDITOR[4]);
  EXPECT_FALSE(object("PanelColor")->findChild("Pronto"));
}

// The scene's own background and floor are the objects the editor finds by
// name, and the library column beside the character keeps only what the
// editor bar does not already offer.
TEST_F(ShellScenesTest, TheEditorFindsTheSceneBackgroundAndFloorAndTheColumnHasNoRepeats) {
  startGame();
  press("BotonDressUp");
  run(0.6f);
  press("BotonPersonajeNuevo");
  run(0.3f);
  moverCapa* capas = moverCapa::Instance();
  ASSERT_TRUE(capas);
  for (const char* nombre : {"fondo", "piso"}) {
    GameObject* o = capas->obtenerItem(nombre);
    ASSERT_TRUE(o) << nombre;
    EXPECT_EQ(o->name(), nombre);
    ASSERT_TRUE(o->parent());
    EXPECT_EQ(o->parent()->name(), "Personajes") << nombre;
  }
  EXPECT_EQ(pictureOf("fondo"), "fondo1");

  std::vector<std::string> columna;
  for (GameObject* hijo : object("BotonesBiblioteca")->children()) columna.push_back(hijo->name());
  EXPECT_EQ(columna, (std::vector<std::string>{"btnEjemplo", "btnPersonaje"}));
}

// A button's label is part of what a tap can hit: a label that lies beyond
// its button's own picture takes presses (for the button), so a tap on the
// word "Settings" under the round button opens the settings. Every scene of
// the game, hidden panels included.
TEST_F(ShellScenesTest, ButtonLabelsOutsideTheirButtonTakeTapsForIt) {
  startGame();
  for (int index : {0, 1, 2}) {
    if (index != 0) loadScene(index);
    layoutScene(engine);
    for (Button* button : engine.findObjectsOfType<Button>(true)) {
      GameObject& b = button->gameObject();
      const Rect area = canvasRectOf(b);
      for (Text* label : b.getComponentsInChildren<Text>(true)) {
        const Rect r = canvasRectOf(label->gameObject());
        const bool inside = r.x >= area.x - 1 && r.y >= area.y - 1 && r.x + r.width <= area.x + area.width + 1 &&
                            r.y + r.height <= area.y + area.height + 1;
        EXPECT_TRUE(inside || label->raycastTarget)
            << "scene " << index << ": \"" << label->gameObject().name() << "\" lies outside \"" << b.name() << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace lf
