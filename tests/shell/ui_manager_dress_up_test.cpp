// The main scene's screen controller on a small hand-built scene: the
// screen-state table, the panel close pattern, the capture overlay and the
// claim button turned into a close button.

#include "shell/ui_manager_dress_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"
#include "shell/registro_shell.h"

namespace lf {
namespace {

// Drives the screen controller through its public calls, then reads which objects are active and
// which trigger each Animator received last. SetUp fills the controller's references with plain
// named objects and keeps them in a map, so a test asks for them by name. Time passes through
// engine.frame, so the delayed steps a call leaves behind happen inside run(), and the waits are
// picked to fall on one side or the other of those delays. Tests about screens and panels begin
// with startOnMenu; those about startup alter the controller before its first frame instead.
constexpr float kStep = 0.02f;

class UIManagerDressUpTest : public ::testing::Test {
 protected:
  MemoryStore store;
  // Built on store, so store has to stay declared above it: members are constructed in declaration
  // order and destroyed in reverse.
  ManejadorDatos datos{store};
  Engine engine;
  UIManagerDressUp* ui = nullptr;
  std::map<std::string, GameObject*> objects;
  Animator* menuAnimation = nullptr;
  Animator* screenAnimation = nullptr;
  std::map<std::string, Animator*> panelAnimations;

  void SetUp() override {
    log::setStderr(false);
    IDIOMA::setFolder(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang");
    registerShellBehaviours();
    // Lives until SetUp returns, so the controller is added and all its references are filled in
    // within one build scope. No frame runs here, which lets a test still swap or clear a
    // reference before the controller starts.
    Engine::BuildScope build(engine);
    GameObject* controller = engine.createObject("UIManagerDressUp");
    ui = controller->addComponent<UIManagerDressUp>();
    // The menu takes its triggers on an ancestor, the dress-up screen on itself.
    GameObject* menuHolder = make("MenuHolder");
    menuAnimation = menuHolder->addComponent<Animator>();
    ui->_panelStart = make("PanelStart", menuHolder);
    ui->_panelBackground = make("PanelBackground");
    ui->_panelPrincipal = make("PanelPrincipal");
    screenAnimation = ui->_panelPrincipal->addComponent<Animator>();
    ui->_panelPartesEditor = make("PanelPartesEditor");
    ui->_panelPartesMulti = make("PanelPartesMulti");
    ui->botonesMulti = make("botonesMulti");
    ui->botonesEditor = make("botonesEditor");
    ui->botonesColor = make("botonesColor");
    ui->personaje = make("personaje");
    ui->personajes = make("personajes");
    ui->_panelParaCaptura = make("PanelParaCaptura");
    // Starts hidden because the capture test expects the first mostrarParaCaptura to show it and
    // the second to hide it.
    ui->_panelParaCaptura->setActive(false);
    ui->_imgMusic = make("BotonMusica")->addComponent<Image>();
    ui->_imgSounds = make("BotonSonido")->addComponent<Image>();
    ui->_btnClaimItem = make("BotonReclamarFijo")->addComponent<Button>();
    // Each panel's animation sits on a descendant.
    for (auto [name, field] : {std::pair{"PanelTienda", &UIManagerDressUp::_panelTienda},
                               std::pair{"PanelRecompensa", &UIManagerDressUp::_panelRecompenzazDressup},
                               std::pair{"PanelPalabra", &UIManagerDressUp::_panelInfoMagicWord}}) {
      GameObject* panel = make(name);
      panelAnimations[name] = make(std::string(name) + "Tarjeta", panel)->addComponent<Animator>();
      panel->setActive(false);
      // The field is a pointer to member, so one loop body fills three different references. A new
      // panel needs a pair here and a row in kPanels.
      ui->*field = panel;
    }
  }

  // Records the object under its name; making the same name twice leaves both in the engine but
  // only the newer one reachable through shown().
  GameObject* make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = engine.createObject(name, parent);
    objects[name] = o;
    return o;
  }
  // Reads the object's own flag, so a hidden parent does not count. A name that did not come from
  // make() throws from at() instead of reading as hidden.
  bool shown(const std::string& name) { return objects.at(name)->activeSelf(); }
  // Steps whole frames until the summed time reaches the request: run(0.1f) is about five frames
  // of 0.02, and float rounding can add one. Keep waits well clear of the delay they test.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
  // Starts the scene the way the dress-up controller does: on the main menu.
  void startOnMenu() {
    // One frame first, so the controller has started before abrirMain; starting resets esEditor.
    // The 0.6 s afterwards outlasts the 0.5 s step abrirMain leaves pending, so tests begin with
    // nothing waiting.
    engine.frame(kStep);
    ui->abrirMain();
    run(0.6f);
  }
};

// What must hold once a screen has settled. An object in neither set is not checked, so a new
// screen object has to be listed in each state to be covered.
struct ScreenState {
  const char* name;
  bool esEditor;
  std::set<std::string> shown;
  std::set<std::string> hidden;
};

const ScreenState kMenu{"main menu", false, {"PanelBackground", "PanelStart", "personajes"},
                        {"PanelPrincipal", "PanelPartesEditor", "PanelPartesMulti", "botonesMulti", "botonesEditor",
                         "botonesColor", "personaje"}};
const ScreenState kMulti{"scene of several characters", false,
                         {"PanelPrincipal", "PanelPartesMulti", "botonesMulti", "personajes"},
                         {"PanelStart", "PanelBackground", "PanelPartesEditor", "botonesEditor", "botonesColor",
                          "personaje"}};
// PanelPrincipal is in neither set here, though the other two states do pin it down: the editor's
// effect on it is left unchecked.
const ScreenState kEditor{"single-character editor", true,
                          {"PanelPartesEditor", "botonesEditor", "botonesColor", "personaje"},
                          {"PanelStart", "PanelBackground", "PanelPartesMulti", "botonesMulti", "personajes"}};

struct Transition {
  const char* steps;  // what the player did
  std::function<void(UIManagerDressUp&)> act;
  const ScreenState* expected;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScreenStateTest : public UIManagerDressUpTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(ScreenStateTest, LandsInItsScreenState) {
  const Transition& t = GetParam();
  startOnMenu();
  t.act(*ui);
  // Longer than both the 0.2 s and the 0.5 s delayed steps, so the state is read after the last of
  // them had its chance to change something.
  run(0.6f);
  EXPECT_EQ(ui->esEditor, t.expected->esEditor) << t.expected->name;
  for (const std::string& name : t.expected->shown) EXPECT_TRUE(shown(name)) << name << " in " << t.expected->name;
  for (const std::string& name : t.expected->hidden) EXPECT_FALSE(shown(name)) << name << " in " << t.expected->name;
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, ScreenStateTest,
    ::testing::Values(
        Transition{"start", [](UIManagerDressUp&) {}, &kMenu},
        Transition{"menu to scene", [](UIManagerDressUp& u) { u.abrirDressup(); }, &kMulti},
        Transition{"menu to editor", [](UIManagerDressUp& u) { u.verEditorMulti("editor"); }, &kEditor},
        Transition{"menu to scene to editor",
                   [](UIManagerDressUp& u) {
                     u.abrirDressup();
                     u.verEditorMulti("editor");
                   },
                   &kEditor},
        Transition{"editor to scene",
                   [](UIManagerDressUp& u) {
                     u.verEditorMulti("editor");
                     // Called with no frame in between, so anything the first call left pending is
                     // still due when the second one runs.
                     u.verEditorMulti("multi");
                   },
                   &kMulti},
        Transition{"editor to menu",
                   [](UIManagerDressUp& u) {
                     u.verEditorMulti("editor");
                     u.abrirMain();
                   },
                   &kMenu},
        Transition{"scene to menu",
                   [](UIManagerDressUp& u) {
                     u.abrirDressup();
                     u.abrirMain();
                   },
                   &kMenu}),
    [](const ::testing::TestParamInfo<Transition>& info) {
      // The steps text becomes the test name, as in "menu to scene" giving menu_to_scene.
      // GoogleTest accepts only letters, digits and underscores there and wants unique names, so
      // steps may hold only letters, digits and spaces.
      std::string name = info.param.steps;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(UIManagerDressUpTest, MenuAndScreenTriggersReachTheirAnimations) {
  startOnMenu();
  EXPECT_EQ(menuAnimation->lastTrigger(), "entrar");
  ui->abrirDressup();
  EXPECT_EQ(menuAnimation->lastTrigger(), "cerrar");
  // The menu hides only after its closing animation had its 0.2 s.
  run(0.1f);
  EXPECT_TRUE(shown("PanelStart"));
  // Brings the total to about 0.3 s, past the 0.2 s closing step.
  run(0.2f);
  EXPECT_FALSE(shown("PanelStart"));
  EXPECT_FALSE(shown("PanelBackground"));
}

// A screen chosen right after another must not be undone by the other's late step.
TEST_F(UIManagerDressUpTest, AQuickSecondChoiceIsNotUndoneByTheFirstOnesLateStep) {
  startOnMenu();
  ui->abrirDressup();
  ui->abrirMain();  // back before the menu's 0.2 s closing step ran
  run(0.6f);
  EXPECT_TRUE(shown("PanelStart"));
  EXPECT_TRUE(shown("PanelBackground"));

  ui->abrirMain();
  ui->abrirDressup();  // within the menu's 0.5 s step that hides the dress-up screen
  run(0.6f);
  EXPECT_TRUE(shown("PanelPrincipal"));
  EXPECT_TRUE(shown("PanelPartesMulti"));

  // The menu state hides both objects checked below, so a late step of abrirMain that still ran
  // would show up here.
  ui->abrirMain();
  ui->verEditorMulti("editor");
  run(0.6f);
  EXPECT_TRUE(shown("personaje"));
  EXPECT_TRUE(shown("PanelPartesEditor"));
}

TEST_F(UIManagerDressUpTest, AnUnknownViewChangesNothing) {
  startOnMenu();
  ui->abrirDressup();
  run(0.6f);
  // A snapshot of every object made through make(). It is taken once, before the loop, so a change
  // that arrives late from one name is still caught while a later one is tried.
  std::map<std::string, bool> before;
  for (auto& [name, o] : objects) before[name] = o->activeSelf();
  // Near misses of the two accepted names: empty, a different case, a trailing space and an
  // unrelated word. The match has to be exact.
  for (const char* tipo : {"", "Editor", "multi ", "capture"}) {
    ui->verEditorMulti(tipo);
    run(0.1f);
    for (auto& [name, o] : objects) EXPECT_EQ(o->activeSelf(), before[name]) << name << " after \"" << tipo << "\"";
    EXPECT_FALSE(ui->esEditor);
  }
}

TEST_F(UIManagerDressUpTest, CaptureFramingTwiceReturnsToTheStartingDisplay) {
  startOnMenu();
  ui->abrirDressup();
  run(0.6f);
  ui->mostrarParaCaptura();
  EXPECT_TRUE(shown("PanelParaCaptura"));
  EXPECT_FALSE(shown("botonesMulti"));
  EXPECT_EQ(screenAnimation->lastTrigger(), "isHide");
  ui->mostrarParaCaptura();
  EXPECT_FALSE(shown("PanelParaCaptura"));
  EXPECT_TRUE(shown("botonesMulti"));
  EXPECT_EQ(screenAnimation->lastTrigger(), "isShow");
  EXPECT_FALSE(ui->esEditor);
}

TEST_F(UIManagerDressUpTest, BarOfTheSceneToggles) {
  startOnMenu();
  ui->abrirDressup();
  ui->ocultarMostrarBotonesMulti();
  EXPECT_FALSE(shown("botonesMulti"));
  ui->ocultarMostrarBotonesMulti();
  EXPECT_TRUE(shown("botonesMulti"));
}

// Member function pointers let one test body walk through all the panels; std::invoke calls them
// on ui.
struct PanelCase {
  const char* panel;
  void (UIManagerDressUp::*open)();
  void (UIManagerDressUp::*close)();
};
const PanelCase kPanels[] = {
    {"PanelTienda", &UIManagerDressUp::AbrirPanelTienda, &UIManagerDressUp::CerrarPanelTienda},
    {"PanelRecompensa", &UIManagerDressUp::AbrirPanelRecompenzazDressup,
     &UIManagerDressUp::CerrarPanelRecompenzazDressup},
    {"PanelPalabra", &UIManagerDressUp::AbrirPanelFreePack, &UIManagerDressUp::CerrarPanelFreePack},
};

TEST_F(UIManagerDressUpTest, PanelsCloseByTheirAnimationAndHideHalfASecondLater) {
  startOnMenu();
  for (const PanelCase& p : kPanels) {
    SCOPED_TRACE(p.panel);
    std::invoke(p.open, ui);
    EXPECT_TRUE(shown(p.panel));
    std::invoke(p.close, ui);
    EXPECT_EQ(panelAnimations.at(p.panel)->lastTrigger(), "isClose");
    // The hiding is due 0.5 s after closing: at 0.4 s the panel must still show, at 0.6 s it must
    // be gone.
    run(0.4f);
    EXPECT_TRUE(shown(p.panel)) << "hidden before its closing animation had its time";
    run(0.2f);
    EXPECT_FALSE(shown(p.panel));
  }
}

TEST_F(UIManagerDressUpTest, ReopeningAClosingPanelKeepsItOpen) {
  startOnMenu();
  for (const PanelCase& p : kPanels) {
    SCOPED_TRACE(p.panel);
    std::invoke(p.open, ui);
    std::invoke(p.close, ui);
    run(0.3f);
    std::invoke(p.open, ui);
    // The first close would have hidden the panel 0.2 s into this wait (0.5 less the 0.3 already
    // run), so a pending hide that reopening failed to cancel would be seen.
    run(1.0f);
    EXPECT_TRUE(shown(p.panel));
    // Closed again, it still hides.
    std::invoke(p.close, ui);
    run(0.6f);
    EXPECT_FALSE(shown(p.panel));
  }
}

TEST_F(UIManagerDressUpTest, PanelsOpenOverAnyScreenWithoutChangingIt) {
  startOnMenu();
  ui->verEditorMulti("editor");
  // All the panels open at once, with the editor's own delayed steps still pending.
  for (const PanelCase& p : kPanels) std::invoke(p.open, ui);
  run(0.6f);
  EXPECT_TRUE(ui->esEditor);
  for (const std::string& name : kEditor.shown) EXPECT_TRUE(shown(name)) << name;
  for (const std::string& name : kEditor.hidden) EXPECT_FALSE(shown(name)) << name;
}

TEST_F(UIManagerDressUpTest, ClaimButtonBecomesACloseButtonInTheCurrentLanguage) {
  // Stored before the IdiomaController is created, so the language is already there when it
  // starts.
  datos.establecerIDIOMA(RUSO);
  GameObject* idioma = engine.createObject("IdiomaController");
  idioma->addComponent<IdiomaController>();
  GameObject* claim = make("BotonReclamar");
  auto* button = claim->addComponent<Button>();
  auto* label = make("TextoReclamar", claim)->addComponent<Text>();
  label->text = "CLAIM";
  int added = 0;
  button->onClick.addListener([&] { ++added; });
  // Replaces the button from SetUp, which has no label, before the first frame.
  ui->_btnClaimItem = button;
  startOnMenu();
  ui->AbrirPanelRecompenzazDressup();

  ui->SetButtonParaCerrar();
  EXPECT_EQ(label->text, IDIOMA(RUSO).DATOS_REGALO[4]);
  // One press shows both halves of the change: the old listener stays quiet and the panel gets its
  // closing trigger.
  button->press();
  EXPECT_EQ(added, 0) << "the listener code had added still ran";
  EXPECT_EQ(panelAnimations.at("PanelRecompensa")->lastTrigger(), "isClose");
  run(0.6f);
  EXPECT_FALSE(shown("PanelRecompensa"));
  // Turned into a close button twice, it still closes once per press.
  ui->SetButtonParaCerrar();
  // The second call must replace the close listener, not add another, or each press would close
  // twice.
  EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

TEST_F(UIManagerDressUpTest, TheSceneStartsOutsideTheEditorAndASecondControllerRemovesItself) {
  // Set before the first frame, so the false expected below can only come from the controller's
  // start.
  ui->esEditor = true;
  engine.frame(kStep);
  EXPECT_FALSE(ui->esEditor);
  EXPECT_EQ(UIManagerDressUp::Instance(), ui);
  GameObject* copy = engine.createObject("UIManagerDressUp2");
  copy->addComponent<UIManagerDressUp>();
  engine.frame(kStep);
  EXPECT_EQ(UIManagerDressUp::Instance(), ui);
  // The whole object has to go, not just the extra component.
  EXPECT_EQ(engine.find("UIManagerDressUp2"), nullptr);
}

TEST_F(UIManagerDressUpTest, AMissingPanelIsNamedWithItsObjectAndTheControllerStaysInert) {
  log::Capture captured;
  ui->_panelTienda = nullptr;
  // Hidden by hand so that an abrirMain that did get through would be visible: it shows
  // PanelStart.
  ui->_panelStart->setActive(false);
  engine.frame(kStep);
  // A second frame, so that a report repeated on each frame would raise the count above one.
  engine.frame(kStep);
  const std::string report =
      "UIManagerDressUp on \"/UIManagerDressUp\": the required reference \"_panelTienda\" "
      "is not set; the behaviour stays inert";
  EXPECT_EQ(std::count_if(captured.lines().begin(), captured.lines().end(),
                          [&](const std::string& line) { return line.find(report) != std::string::npos; }),
            1);
  EXPECT_TRUE(ui->inert());
  // A scene-data binding does not reach an inert controller.
  EXPECT_FALSE(ui->call("abrirMain"));
  EXPECT_FALSE(shown("PanelStart"));
}

}  // namespace
}  // namespace lf
