// The shell's small controllers and scene components on hand-built scenes:
// scene switching, the intro that survives scene loads, the menu's music
// mute, the tap marker, the text mirror, the self-removing animation state
// and the language labels.

#include "shell/shell_controllers.h"

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "shell/registro_shell.h"
#include "shell/scene_widgets.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {
namespace {

// Tests the small behaviours one at a time, on scenes built in code and advanced by hand in steps
// of 0.02 seconds. ShellTest supplies the store, the engine, the test devices and the language
// tables; two further fixtures add switchable scenes and a canvas with touch input. Most checks
// need at least one frame between the action and the reading, because behaviours start and scene
// changes take effect inside engine.frame.
constexpr float kStep = 0.02f;

class ShellTest : public ::testing::Test {
 protected:
  // Declared before datos, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  MemoryStore store;
  ManejadorDatos datos{store};
  Engine engine;
  TestDeviceSet devices = installTestDevices();

  void SetUp() override {
    log::setStderr(false);
    IDIOMA::setFolder(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang");
    // Done before any scene is built, so that the shell's behaviours are known to the engine.
    registerShellBehaviours();
  }
  void run(float seconds) {
    // Runs whole frames, so the time can pass `seconds` by about one step; run(0.3f) is about 15
    // frames.
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
};

// Three numbered scenes and the one named "Start", each with an intro copy
// and a logo, as the game's scenes have.
class SceneSwitchTest : public ShellTest {
 protected:
  // Loads per scene, counted by position in `names`, not by scene number: the fourth slot belongs
  // to scene 7.
  int builds[4] = {0, 0, 0, 0};

  void SetUp() override {
    ShellTest::SetUp();
    const char* names[] = {"Start", "Bubbles", "Merge", "Other"};
    for (int i = 0; i < 4; ++i) {
      // The last scene is numbered 7, which leaves a gap after 2, so a number is not the same as a
      // position in the list.
      engine.scenes().add(i == 3 ? 7 : i, names[i], [this, i](Engine& e) {
        ++builds[i];
        e.createObject("introScript")->addComponent<introScript>();
        e.createObject("UIManager")->addComponent<UIManager>();
        e.createObject("UIManagerDressUp")->addComponent<UIManagerDressUp>();
        e.createObject("LogoPanel");
      });
    }
    ASSERT_TRUE(engine.scenes().loadNow(0));
    // Gives the first scene's behaviours their start before a test asks for an Instance().
    engine.frame(kStep);
  }
};

TEST_F(SceneSwitchTest, OperationsLoadTheirScenes) {
  struct Case {
    const char* what;
    // The instance is looked up when the action runs, not when the table is built, because the
    // scene loads between cases replace scene objects.
    std::function<void()> act;
    int index;
  };
  const Case cases[] = {
      {"UIManager.CambiarEscena(2)", [] { UIManager::Instance()->CambiarEscena(2); }, 2},
      {"UIManager.CambiarEscena(0)", [] { UIManager::Instance()->CambiarEscena(0); }, 0},
      {"abrirMiniJuegoBurbujas", [] { UIManagerDressUp::Instance()->abrirMiniJuegoBurbujas(); }, 1},
      {"UIManager.CambiarEscena(7)", [] { UIManager::Instance()->CambiarEscena(7); }, 7},
      {"introScript.closeApp", [] { introScript::Instance()->closeApp(); }, 0},
      {"abrirMiniJuegoMerge", [] { UIManagerDressUp::Instance()->abrirMiniJuegoMerge(); }, 2},
  };
  for (const Case& c : cases) {
    // The cases run in sequence from scene 0, and each target differs from the one before it (2,
    // 0, 1, 7, 0, 2), so an operation that does nothing is noticed.
    c.act();
    engine.frame(kStep);
    EXPECT_EQ(engine.scenes().activeIndex(), c.index) << c.what;
  }
}

TEST_F(SceneSwitchTest, TheIntroSurvivesAndItsCopiesRemoveThemselves) {
  introScript* first = introScript::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->fjoin);
  // Ending the intro clears fjoin and removes the logo of the current scene.
  first->endAnimation();
  EXPECT_FALSE(first->fjoin);
  EXPECT_FALSE(engine.find("LogoPanel"));

  UIManager::Instance()->CambiarEscena(1);
  // The first frame carries out the load; the second leaves time for the new scene's intro copy to
  // remove itself.
  engine.frame(kStep);
  engine.frame(kStep);
  EXPECT_EQ(introScript::Instance(), first);
  EXPECT_EQ(engine.findObjectsOfType<introScript>(true).size(), 1u);
  EXPECT_FALSE(first->fjoin) << "a scene's copy set the intro going again";
  // The intro has played: a scene loaded later opens without its logo.
  EXPECT_FALSE(engine.find("LogoPanel"));
  // The builder ran, and it creates a LogoPanel on every run, so the logo was removed after
  // loading rather than never made.
  EXPECT_EQ(builds[1], 1);
}

TEST_F(SceneSwitchTest, ALogoStaysWhileTheIntroHasNotEnded) {
  UIManager::Instance()->CambiarEscena(1);
  engine.frame(kStep);
  // Without endAnimation, fjoin is still true after the load, and the new scene keeps its logo.
  EXPECT_TRUE(introScript::Instance()->fjoin);
  EXPECT_TRUE(engine.find("LogoPanel"));
}

TEST_F(ShellTest, TheIntroAsksForTheStoragePermissionOnlyWhenNotGranted) {
  for (Permission state : {Permission::NotAsked, Permission::Denied, Permission::Granted}) {
    devices.storagePermission->current = state;
    // The request count runs on through the loop, so each state is judged by the difference.
    int before = devices.storagePermission->requests;
    // A new engine for each state gives each one an intro that starts afresh. A denied permission
    // is asked for again.
    Engine other;
    other.createObject("introScript")->addComponent<introScript>();
    other.frame(kStep);
    EXPECT_EQ(devices.storagePermission->requests - before, state == Permission::Granted ? 0 : 1)
        << "permission state " << int(state);
  }
}

TEST_F(ShellTest, MusicControlMutesOnTheFirstCallAndUnmutesOnTheNext) {
  auto* intro = engine.createObject("introScript")->addComponent<introScript>();
  auto* source = engine.createObject("musica")->addComponent<AudioSource>();
  // Set before the first frame, so the intro has its source by the time the menu's music control
  // needs it.
  intro->ad = source;
  GameObject* menu = engine.createObject("panelMenu");
  auto* start = engine.createObject("StartScript")->addComponent<StartScript>();
  start->panelMenu = menu;
  engine.frame(kStep);
  ASSERT_TRUE(start->isPlaying);
  // `mute` and `isPlaying` must stay opposites through two full rounds, so the call is a toggle
  // and not a one-time switch.
  const bool mutedAfter[] = {true, false, true, false};
  for (bool muted : mutedAfter) {
    start->musicControl();
    EXPECT_EQ(source->mute, muted);
    EXPECT_EQ(start->isPlaying, !muted);
  }
  // The menu starts active, so the first call hides it and the second brings it back.
  start->showMenu();
  EXPECT_FALSE(menu->activeSelf());
  start->showMenu();
  EXPECT_TRUE(menu->activeSelf());
}

TEST_F(ShellTest, TheLoadingIndicatorIsReachableAndStartsInactive) {
  loadingAnim* loading = nullptr;
  GameObject* picture = nullptr;
  {
    // As the scene data sets it: the fields before the object wakes.
    Engine::BuildScope build(engine);
    loading = engine.createObject("Cargando")->addComponent<loadingAnim>();
    // Set to true on purpose: the false expected after the frame then proves a reset at start, not
    // just the default value.
    loading->activar = true;
    picture = engine.createObject("imagen");
    loading->animImg = picture;
  }
  engine.frame(kStep);
  EXPECT_EQ(loadingAnim::me(), loading);
  EXPECT_FALSE(loading->activar);
  loadingAnim::me()->animImg->setActive(false);
  EXPECT_FALSE(picture->activeSelf());
}

// The tap marker on a canvas, fed by the event system as a window would.
class TapMarkerTest : public ShellTest {
 protected:
  EventSystem events{engine};
  // Input waiting for the next frame. It is handed over inside the engine's input step, so
  // behaviours see it at the same point of a frame as real input.
  std::vector<InputEvent> pending;
  GameObject* marker = nullptr;
  TapAnimation* tap = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    ShellTest::SetUp();
    // Half the canvas size each way, so one window pixel is two canvas units and a mix-up of the
    // two spaces gives wrong numbers.
    events.setWindow({540, 960});
    engine.setInputHandler([this] {
      // Opens the event system's frame before any event of that frame is handled.
      events.beginFrame();
      for (const InputEvent& e : pending) events.handle(e);
      pending.clear();
    });
    Engine::BuildScope build(engine);
    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->ensureRect();
    marker = engine.createObject("TapMarker", canvas);
    marker->ensureRect();
    animator = marker->addComponent<Animator>();
    AnimatorState state;
    // Uses the component's own constant, so that the state it plays exists on this animator.
    state.name = TapAnimation::kState;
    state.clip = ClipKind::Pop;
    animator->states.push_back(state);
    tap = marker->addComponent<TapAnimation>();
  }
  void touch(TouchPhase phase, Vector2 window) {
    pending.push_back(InputEvent::pointer(phase, window));
    engine.frame(kStep);
    // The rectangles are laid out again after the move, so that markerOnCanvas() reads the new
    // place.
    layoutScene(engine);
  }
  Vector2 markerOnCanvas() { return centreOf(canvasRectOf(*marker)); }
};

TEST_F(TapMarkerTest, MovesToATouchOnlyWhenItBegins) {
  engine.frame(kStep);
  touch(TouchPhase::Began, {135, 240});  // a quarter in from the top-left corner
  Vector2 at = markerOnCanvas();
  // Canvas points start at the centre with y upwards: x is 135 * 2 - 540 = -270 and y is 960 - 240
  // * 2 = 480.
  EXPECT_NEAR(at.x, -270, 1);
  EXPECT_NEAR(at.y, 480, 1);
  EXPECT_EQ(animator->currentState(), TapAnimation::kState);
  // Held and moved: the marker stays where the touch began.
  touch(TouchPhase::Moved, {400, 800});
  for (int i = 0; i < 5; ++i) engine.frame(kStep);
  at = markerOnCanvas();
  EXPECT_NEAR(at.x, -270, 1);
  EXPECT_NEAR(at.y, 480, 1);
  touch(TouchPhase::Ended, {400, 800});
  // The middle of the 540 x 960 window, hence 0, 0 on the canvas. It takes a new touch to move the
  // marker again.
  touch(TouchPhase::Began, {270, 480});
  at = markerOnCanvas();
  EXPECT_NEAR(at.x, 0, 1);
  EXPECT_NEAR(at.y, 0, 1);
}

TEST_F(TapMarkerTest, InTheDressUpWorldItGoesToTheWorldPointAtDepthOne) {
  GameObject* world = engine.createObject("MarcadorMundo");
  auto* worldAnimator = world->addComponent<Animator>();
  AnimatorState state;
  state.name = TapAnimation::kState;
  worldAnimator->states.push_back(state);
  world->addComponent<TapAnimation>()->esDressup = true;
  engine.frame(kStep);
  touch(TouchPhase::Began, {540, 0});  // the window's top-right corner
  Vector3 p = world->position();
  // The view reaches 10 units up from its centre, and its half width follows the window's shape:
  // 10 * 1080 / 1920 = 5.625. The 540 x 960 window has the same ratio.
  EXPECT_NEAR(p.x, 10.0f * 1080 / 1920, 0.01);
  EXPECT_NEAR(p.y, 10, 0.01);
  EXPECT_EQ(p.z, 1);
  EXPECT_EQ(worldAnimator->currentState(), TapAnimation::kState);
}

TEST_F(ShellTest, TextMirrorFollowsItsParentAndNamesAMissingText) {
  GameObject* parent = engine.createObject("Sombra");
  auto* parentText = parent->addComponent<Text>();
  parentText->text = "uno";
  GameObject* child = engine.createObject("Frente", parent);
  auto* childText = child->addComponent<Text>();
  child->addComponent<BackgroundTextHandler>();
  engine.frame(kStep);
  EXPECT_EQ(childText->text, "uno");
  parentText->setText("dos");
  engine.frame(kStep);
  EXPECT_EQ(childText->text, "dos");

  // Capturing starts before the lone object is made, so the warning from its first frame is
  // caught.
  log::Capture captured;
  GameObject* lonely = engine.createObject("Solo");
  lonely->addComponent<Text>()->text = "mine";
  lonely->addComponent<BackgroundTextHandler>();
  engine.frame(kStep);
  EXPECT_TRUE(captured.contains("its parent has no text to follow"));
  // With nothing to follow, the text keeps its own words instead of being emptied.
  EXPECT_EQ(lonely->getComponent<Text>()->text, "mine");
}

TEST_F(ShellTest, AnimationStateRemovesItsObjectAfterTheStateLength) {
  GameObject* sparkle = engine.createObject("Brillo");
  auto* animator = sparkle->addComponent<Animator>();
  for (auto [name, length] : {std::pair{"brillar", 0.5f}, std::pair{"quieto", 0.1f}}) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    animator->states.push_back(s);
  }
  sparkle->addComponent<DestroyAnimation>()->estado = "brillar";
  engine.frame(kStep);
  animator->play("quieto");
  // 0.3 seconds outlasts the 0.1 of "quieto", so a removal at the end of just any state would show
  // here.
  run(0.3f);
  ASSERT_TRUE(engine.find("Brillo")) << "another state removed the object";
  animator->play("brillar");
  // 0.4 of the 0.5 seconds of "brillar": the object must still be there. The next 0.2 bring it to
  // about 0.6, past the end.
  run(0.4f);
  EXPECT_TRUE(engine.find("Brillo"));
  run(0.2f);
  EXPECT_FALSE(engine.find("Brillo"));
}

TEST_F(ShellTest, LanguageLabelsShowTheStoredLanguageAndFollowASwitch) {
  // Stored before the label's first frame, which is when it takes its text.
  datos.establecerIDIOMA(PORTUGUES);
  auto* label = engine.createObject("Volver")->addComponent<Text>();
  auto* texto = label->gameObject().addComponent<TextoIdioma>();
  texto->tabla = "DATOS_MINIJUEGO_BURBUJAS";
  texto->indice = 2;
  engine.frame(kStep);
  EXPECT_EQ(label->text, IDIOMA(PORTUGUES).DATOS_MINIJUEGO_BURBUJAS[2]);

  auto* controller = engine.createObject("IdiomaController")->addComponent<IdiomaController>();
  engine.frame(kStep);
  // The label was already showing Portuguese, so it has to follow the switch without being created
  // again.
  controller->cambiarIdioma(CHINO);
  engine.frame(kStep);
  EXPECT_EQ(label->text, IDIOMA(CHINO).DATOS_MINIJUEGO_BURBUJAS[2]);

  log::Capture captured;
  auto* wrong = engine.createObject("Mal")->addComponent<Text>();
  wrong->text = "kept";
  auto* bad = wrong->gameObject().addComponent<TextoIdioma>();
  bad->tabla = "DATOS_MENU";
  // An index the table does not have: the label keeps its text and the log names both the entry
  // and the table.
  bad->indice = 6;
  engine.frame(kStep);
  EXPECT_EQ(wrong->text, "kept");
  EXPECT_TRUE(captured.contains("no entry 6 in table \"DATOS_MENU\""));
}

TEST_F(ShellTest, ADamagedStoredLanguageShowsEnglish) {
  // The stored number 9 matches no language, and the label must show English instead of staying
  // blank.
  store.setText("ESTA_BLECER_IDIOMA", "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>9</int>");
  auto* label = engine.createObject("Titulo")->addComponent<Text>();
  auto* texto = label->gameObject().addComponent<TextoIdioma>();
  texto->tabla = "DATOS_MENU";
  texto->indice = 4;
  engine.frame(kStep);
  EXPECT_EQ(label->text, "Dress up");
}

}  // namespace
}  // namespace lf
