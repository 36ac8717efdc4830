// The scene of several characters on the game's own main scene, headless:
// placing, dragging by touch, stickers, the bin, clearing and the stored
// scene coming back when the scene loads again.

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "editor/position/position_controller.h"
#include "editor/position/zoom_personaje.h"
#include "editor/scene/control_fondo.h"
#include "editor/scene/multiple_hats_controller.h"
#include "editor/scene/scene_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {
namespace {

constexpr float kStep = 0.02f;
const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;

class SceneTest : public ::testing::Test {
 protected:
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Engine engine;
  TestDeviceSet devices = installTestDevices();
  // The window the scene is laid out for (a test may change it before SetUp).
  WindowSize windowSize{1080, 1920};
  scenedata::SceneLoader loader{{kAssets, [this] { return windowSize.ratio(); }}};
  EventSystem events{engine};
  std::vector<InputEvent> pending;
  log::Capture captured;

  void SetUp() override {
    log::setStderr(false);
    datos = prepareGameData(store, kAssets);
    // A returning player: the first-run walk-through is done (the scene is
    // still a first-run scene until something is stored).
    datos->noMostrarTutorial();
    engine.setAudio(std::make_unique<SilentAudioBackend>());
    engine.resources().setRoot(kAssets);
    scenes::registerTypes();
    scenes::registerScenes(engine, loader);
    events.setWindow(windowSize);
    engine.setInputHandler([this] {
      events.beginFrame();
      for (const InputEvent& e : pending) events.handle(e);
      pending.clear();
    });
  }
  void TearDown() override {
    for (const std::string& line : captured.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
  // The main scene from its start, on the scene of several characters.
  void startScene() {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    run(2.6f);
    UIManagerDressUp::Instance()->abrirDressup();
    run(0.4f);
  }
  SceneController& scene() { return *SceneController::Instance(); }
  GameObject* placed(const std::string& name) { return scene().personajeEnEscena(name); }
  GameObject* object(const std::string& name) {
    for (GameObject* o : engine.allObjects(true))
      if (o->name() == name && !o->isDestroying()) return o;
    return nullptr;
  }
  bool logged(std::string_view text) {
    for (const std::string& line : captured.lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Canvas units (centre origin, y up) to the 1080 x 1920 window.
  static Vector2 window(Vector2 canvas) { return {canvas.x + 540, 960 - canvas.y}; }
  void touch(TouchPhase phase, Vector2 canvas) {
    pending.push_back(InputEvent::pointer(phase, window(canvas)));
    engine.frame(kStep);
  }
  // A finger from `from` to `to` in a few steps, lifted at the end unless `hold`.
  void drag(Vector2 from, Vector2 to, bool hold = false) {
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= 6; ++i) touch(TouchPhase::Moved, from + (to - from) * (float(i) / 6));
    if (!hold) touch(TouchPhase::Ended, to);
  }
  Vector2 centre(const GameObject& o) {
    layoutScene(engine);
    return centreOf(canvasRectOf(o));
  }
  Vector2 binCentre() { return centre(*object("BarraSuperior")); }
  void saveCharacter(const std::string& name) {
    Personaje p;
    p.Name = name;
    p.Elementos.emplace();
    datos->guardar(p, name);
  }
  std::vector<std::string> storedNames() {
    auto t = store.getText("personajesString_escena");
    return t ? Helper::Deserialize<std::vector<std::string>>(*t) : std::vector<std::string>{};
  }
  std::vector<Vector3> storedPlaces() {
    auto t = store.getText("personajesVector3_escena");
    return t ? Helper::Deserialize<std::vector<Vector3>>(*t) : std::vector<Vector3>{};
  }
  std::vector<Sticker> storedStickers() { return datos->cargarDraggables().value_or(std::vector<Sticker>{}); }
  // The game started again on the same store, on the scene.
  void reload() { startScene(); }
};

TEST_F(SceneTest, TheFirstRunShowsTheExampleAndStoresItOnlyOnceDragged) {
  startScene();
  GameObject* ejemplo = placed("personaje_ejemplo");
  ASSERT_TRUE(ejemplo);
  EXPECT_EQ(ejemplo->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(ejemplo->localScale().x, SceneController::kEscalaPersonaje);
  EXPECT_FALSE(store.has("personajesString_escena")) << "a first-run scene is stored with its first change";

  // A touch that does not move stores nothing.
  Vector2 on = centre(*ejemplo);
  touch(TouchPhase::Began, on);
  EXPECT_TRUE(object("borrar1.1")->activeSelf()) << "the bin shows while she is held";
  touch(TouchPhase::Ended, on);
  EXPECT_FALSE(object("borrar1.1")->activeSelf());
  EXPECT_FALSE(store.has("personajesString_escena"));

  drag(on, on + Vector2{-200, -150});
  EXPECT_EQ(storedNames(), std::vector<std::string>{"personaje_ejemplo"});
  Vector3 where = ejemplo->localPosition();
  EXPECT_NEAR(where.x, -200, 1);
  EXPECT_NEAR(where.y, -150, 1);
  ASSERT_EQ(storedPlaces().size(), 1u);
  EXPECT_NEAR(storedPlaces()[0].x, where.x, 0.01);
  EXPECT_EQ(storedPlaces()[0].z, 0);

  reload();
  GameObject* again = placed("personaje_ejemplo");
  ASSERT_TRUE(again);
  EXPECT_NEAR(again->localPosition().x, where.x, 0.01);
  EXPECT_NEAR(again->localPosition().y, where.y, 0.01);
}

TEST_F(SceneTest, ASavedCharacterIsPlacedOnceAtTheCentreUntilDragged) {
  saveCharacter("Mia");
  saveCharacter("Bea");
  startScene();
  scene().CargarPersonajeMulti("Mia");
  scene().CargarPersonajeMulti("Bea");
  ASSERT_TRUE(placed("Mia"));
  ASSERT_TRUE(placed("Bea"));
  EXPECT_EQ(moverCapa::Instance()->personajeActual.get(), placed("Bea")) << "the one placed last";
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"personaje_ejemplo", "Mia", "Bea"}));
  EXPECT_EQ(storedPlaces()[1], (Vector3{0, 0, 0}));
  EXPECT_TRUE(placed("Mia")->getComponent<BoxCollider2D>());

  // Again: nothing but a line in the log.
  scene().CargarPersonajeMulti("Mia");
  EXPECT_TRUE(logged("no se puede actualizar, borra primero"));
  int copies = 0;
  for (GameObject* c : scene().escenario()->children()) copies += c->name() == "Mia" && !c->isDestroying();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(storedNames().size(), 3u);

  // Bea stands on top: a press where both are takes Bea.
  drag(centre(*placed("Bea")), {300, -300});
  EXPECT_NEAR(placed("Mia")->localPosition().x, 0, 0.01) << "Mia stays";
  EXPECT_GT(placed("Bea")->localPosition().x, 100);

  reload();
  ASSERT_TRUE(placed("Mia"));
  ASSERT_TRUE(placed("Bea"));
  EXPECT_GT(placed("Bea")->localPosition().x, 100);
}

TEST_F(SceneTest, AStoredSceneNamingAMissingCharacterLoadsTheRest) {
  saveCharacter("Mia");
  Personajes guardada;
  guardada.PersonajesLista = PlacedCharacters{{"Fantasma", {10, 20, 0}}, {"Mia", {-100, 50, 0}}};
  guardada.Fondo = std::string("fondo_2");
  datos->guardarPersonajes(guardada);
  datos->guardarPisoEscena("piso_1");
  datos->guardarDrags({ObjetoDragable(5, 5, "stickerNoExiste_99"), ObjetoDragable(40, 60, "sticker_1")});
  startScene();
  EXPECT_FALSE(placed("Fantasma"));
  EXPECT_TRUE(logged("\"Fantasma\", which is not saved"));
  ASSERT_TRUE(placed("Mia"));
  EXPECT_NEAR(placed("Mia")->localPosition().x, -100, 0.01);
  EXPECT_EQ(object("fondo")->getComponent<Image>()->sprite->name, "fondo_2");
  EXPECT_EQ(object("piso")->getComponent<Image>()->sprite->name, "piso_1");
  EXPECT_TRUE(logged("\"stickerNoExiste_99\" has no picture"));
  EXPECT_FALSE(placed("personaje_ejemplo")) << "a stored scene is not a first run";

  // A change stores the rest, and keeps what could not be shown.
  drag(centre(*placed("Mia")), {0, 0});
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Fantasma", "Mia"}));
  scene().agregarObjetoDragrable(false);
  scene().ActualizarEscenaPersonajes("ObjetoDrag", "guardar");
  std::vector<Sticker> s = storedStickers();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(stickerBase(s[0]).Name, "sticker_1");
  EXPECT_EQ(stickerBase(s[1]).Name, "stickerNoExiste_99");
}

// A stored scene or sticker list that cannot be read is said so and never
// replaced: the player's changes of this run are not stored over it.
TEST_F(SceneTest, AnUnreadableStoredSceneIsKept) {
  const std::string nombres = "<ArrayOfString><string>Mia</string></ArrayOfString>";
  store.setText("personajesString_escena", nombres);  // a name without a place
  store.setText("drags_escena", "<ArrayOfObjetoDragable><ObjetoDragable>");
  startScene();
  EXPECT_TRUE(logged("the stored scene cannot be read"));
  EXPECT_TRUE(logged("the stored stickers cannot be read"));
  GameObject* ejemplo = placed("personaje_ejemplo");
  ASSERT_TRUE(ejemplo);
  drag(centre(*ejemplo), centre(*ejemplo) + Vector2{100, 0});
  scene().soltarSticker("sticker", "sticker_2");
  scene().guardarFondo("fondo_1");
  EXPECT_EQ(*store.getText("personajesString_escena"), nombres);
  EXPECT_EQ(*store.getText("drags_escena"), "<ArrayOfObjetoDragable><ObjetoDragable>");
  captured.clear();  // the two errors above are this test's own

  // Names that are no list at all are kept the same way.
  store.setText("personajesString_escena", "<ArrayOfString><string>");
  startScene();
  EXPECT_TRUE(logged("the stored scene cannot be read"));
  scene().guardarFondo("fondo_3");
  EXPECT_EQ(*store.getText("personajesString_escena"), "<ArrayOfString><string>");
  captured.clear();
}

// Each sticker family comes back with its own picture; a text sticker with
// its place, box and text.
TEST_F(SceneTest, StickersOfEveryFamilyComeBack) {
  startScene();
  const std::vector<std::string> nombres = {"sticker_3",  "extra_2",  "muebles_1",     "ventana_4",
                                            "estantes_0", "comida_5", "animalCompra_2"};
  std::vector<Sticker> lista;
  for (std::size_t i = 0; i < nombres.size(); ++i) lista.push_back(ObjetoDragable(float(i * 30), 100, nombres[i]));
  lista.push_back(ObjetoDragableLetra(-120, 250, "TextoDrag1", "texto_4", "hello"));
  datos->guardarDrags(lista);
  reload();
  GameObject* capa = object("ObjetosDrag");
  ASSERT_TRUE(capa);
  ASSERT_EQ(capa->childCount(), nombres.size() + 1);
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    SCOPED_TRACE(nombres[i]);
    GameObject* o = capa->child(int(i));
    EXPECT_TRUE(o->compareTag("dragable"));
    EXPECT_EQ(o->getComponent<Image>()->sprite->name, nombres[i]);
    EXPECT_NEAR(o->localPosition().x, float(i * 30), 0.01);
  }
  GameObject* texto = capa->child(int(nombres.size()));
  EXPECT_NE(texto->name().find("TextoDrag"), std::string::npos);
  EXPECT_NEAR(texto->position().x, -120, 0.01);
  EXPECT_NEAR(texto->position().y, 250, 0.01);
  EXPECT_EQ(texto->getComponent<Image>()->sprite->name, "texto_4");
  EXPECT_EQ(texto->findChild("CampoTexto")->getComponent<InputField>()->text, "hello");

  // Read back from the screen they are the stored list.
  scene().agregarObjetoDragrable(false);
  ASSERT_EQ(scene().ObjetosD->size(), lista.size());
  for (std::size_t i = 0; i < nombres.size(); ++i) EXPECT_EQ(stickerBase((*scene().ObjetosD)[i]).Name, nombres[i]);
  const auto* letra = std::get_if<ObjetoDragableLetra>(&scene().ObjetosD->back());
  ASSERT_TRUE(letra);
  EXPECT_EQ(letra->TipoCuadro, "texto_4");
  EXPECT_EQ(letra->Texto, "hello");
}

// The bin takes what is held over it while the finger is down; the rest of
// the stickers are stored unchanged.
TEST_F(SceneTest, TheBinTakesWhatAFingerHoldsOverIt) {
  saveCharacter("Mia");
  startScene();
  scene().CargarPersonajeMulti("Mia");
  datos->guardarDrags({ObjetoDragable(-300, -200, "sticker_1"), ObjetoDragable(300, -200, "comida_2"),
                       ObjetoDragable(0, -500, "extra_3")});
  reload();
  GameObject* capa = object("ObjetosDrag");
  ASSERT_EQ(capa->childCount(), 3u);
  GameObject* comida = capa->child(1);

  // Lifted short of the bin: it stays where it was let go.
  drag(centre(*comida), {250, 300});
  EXPECT_FALSE(comida->isDestroying());
  EXPECT_FALSE(object("borrar1.1")->activeSelf());

  Ref<GameObject> held(comida);
  drag(centre(*comida), binCentre(), true);
  EXPECT_TRUE(!held || held->isDestroying()) << "taken while the finger is still down";
  touch(TouchPhase::Ended, binCentre());
  run(0.1f);
  std::vector<Sticker> s = storedStickers();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(stickerBase(s[0]).Name, "sticker_1");
  EXPECT_EQ(stickerBase(s[0]).X, -300);
  EXPECT_EQ(stickerBase(s[1]).Name, "extra_3");

  // A character goes the same way, from the scene record too.
  drag(centre(*placed("Mia")), binCentre());
  run(0.1f);
  EXPECT_FALSE(placed("Mia"));
  EXPECT_TRUE(logged("el personaje se borro"));
  for (const std::string& n : storedNames()) EXPECT_NE(n, "Mia");
  reload();
  EXPECT_FALSE(placed("Mia"));
  EXPECT_EQ(object("ObjetosDrag")->childCount(), 2u);
}

// An extra hat for a picture is dragged like a sticker and the bin takes it,
// but it is never stored: the stored stickers stay as they were.
TEST_F(SceneTest, ExtraHatsMoveAndGoButAreNeverStored) {
  startScene();
  datos->guardarDrags({ObjetoDragable(-300, -200, "sticker_1")});
  reload();
  MultipleHatsController* hats = MultipleHatsController::Instance();
  ASSERT_TRUE(hats);
  GameObject* hat = hats->poneUnGorro();
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->parent(), object("ObjetosDrag"));
  const Vector2 before = centre(*hat);
  drag(before, before + Vector2{-200, -150});
  EXPECT_NEAR(centre(*hat).x, before.x - 200, 1);
  scene().agregarObjetoDragrable(false);
  ASSERT_EQ(storedStickers().size(), 1u);

  Ref<GameObject> held(hat);
  drag(centre(*hat), binCentre());
  run(0.1f);
  EXPECT_TRUE(!held || held->isDestroying());
  ASSERT_EQ(storedStickers().size(), 1u);
  EXPECT_EQ(stickerBase(storedStickers()[0]).Name, "sticker_1");
  EXPECT_FALSE(logged("el personaje se borro"));
}

TEST_F(SceneTest, ClearingKeepsTheCharactersAndEmptiesTheRest) {
  saveCharacter("Mia");
  startScene();
  scene().CargarPersonajeMulti("Mia");
  scene().guardarFondo("fondo_4");
  scene().guardarPiso("piso_3");
  ControlJuego::instance()->ponerItem("fondo", "fondo_4", false);
  scene().colocarObjetoDragrable({ObjetoDragable(0, 0, "sticker_2")});
  scene().agregarObjetoDragrable(false);
  scene().ActualizarEscenaPersonajes("ObjetoDrag1", "guardar");
  ASSERT_EQ(storedStickers().size(), 1u);

  scene().borrarEscenaPantalla();
  EXPECT_TRUE(object("panelConfirmar")->activeSelf());
  object("btnConfirmar")->getComponent<Button>()->press();
  run(0.1f);
  EXPECT_FALSE(object("panelConfirmar")->activeSelf());
  EXPECT_TRUE(placed("Mia"));
  EXPECT_TRUE(placed("personaje_ejemplo"));
  EXPECT_EQ(object("ObjetosDrag")->childCount(), 0u);
  EXPECT_EQ(object("fondo")->getComponent<Image>()->sprite->name, "mascara");
  EXPECT_EQ(object("piso")->getComponent<Image>()->sprite->name, "mascara");
  EXPECT_TRUE(storedStickers().empty());
  auto escena = datos->CargarPersonajes();
  ASSERT_TRUE(escena);
  EXPECT_EQ(escena->Fondo.value_or("?"), "");
  EXPECT_EQ(escena->Piso.value_or("?"), "");
  EXPECT_EQ(escena->PersonajesLista->size(), 2u);
}

// The editor clears the scene's background when it starts a character; the
// scene shows its own again when it comes back.
TEST_F(SceneTest, TheBackgroundComesBackWithTheScene) {
  startScene();
  scene().ponerFondoPiso("fondo", "fondo_5");
  scene().ponerFondoPiso("piso", "piso_4");
  ControlJuego::instance()->CrearPersonajeEjemplo();
  run(0.1f);
  EXPECT_EQ(object("fondo")->getComponent<Image>()->sprite->name, "mascara");
  UIManagerDressUp::Instance()->verEditorMulti("multi");
  run(0.1f);
  EXPECT_EQ(object("fondo")->getComponent<Image>()->sprite->name, "fondo_5");
  EXPECT_EQ(object("piso")->getComponent<Image>()->sprite->name, "piso_4");
}

TEST_F(SceneTest, ADroppedStickerIsStoredAndAPressOutsideItsBoxGoesToTheCharacterBeneath) {
  startScene();
  // The background picker through its button, a floor from its tab.
  object("BotonFondos")->getComponent<Button>()->press();
  run(0.1f);
  ASSERT_TRUE(object("fondo_2"));
  object("fondo_2")->getComponent<Button>()->press();
  EXPECT_EQ(object("fondo")->getComponent<Image>()->sprite->name, "fondo_2");
  EXPECT_EQ(datos->CargarPersonajes()->Fondo, "fondo_2") << "the first change stores the first-run scene";
  EXPECT_EQ(storedNames(), std::vector<std::string>{"personaje_ejemplo"}) << "with the example where she stands";

  object("BotonStickers")->getComponent<Button>()->press();
  run(0.1f);
  object("sticker_4")->getComponent<Button>()->press();
  std::vector<Sticker> s = storedStickers();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(stickerBase(s[0]).Name, "sticker_4");
  EXPECT_EQ(stickerBase(s[0]).X, SceneController::kNuevoSticker.x);

  // A press on the sticker's picture margin, outside its box, is not the
  // sticker's: it goes to the character beneath.
  GameObject* sticker = object("ObjetosDrag")->child(0);
  GameObject* ejemplo = placed("personaje_ejemplo");
  Vector2 at = centre(*ejemplo);
  sticker->setPosition({at.x, at.y - 145, 0});
  const Vector3 antes = sticker->localPosition();
  drag(at, at + Vector2{120, 0});
  EXPECT_EQ(sticker->localPosition(), antes);
  EXPECT_NEAR(ejemplo->localPosition().x, 120, 1);
  // On the sticker's own box the sticker goes, and the character stays.
  drag(at + Vector2{0, -145}, at + Vector2{0, -300});
  EXPECT_NEAR(sticker->localPosition().y, antes.y - 155, 1);
  EXPECT_NEAR(ejemplo->localPosition().x, 120, 1);
}

// The editor's position tool and zoom ---------------------------------------

class EditorToolsTest : public SceneTest {
 protected:
  void openEditor() {
    startScene();
    object("BotonPersonajeNuevo")->getComponent<Button>()->press();
    run(0.4f);
  }
  void openCategory(const std::string& c) {
    ControlJuego::instance()->ConstruirPanelCategoria(c);
    run(0.3f);
  }
  PositionController& pos() { return *PositionController::instance(); }
  GameObject* part(const std::string& c) { return moverCapa::Instance()->obtenerItem(c); }
  bool positionButtonOn() { return object("BotonEditor1")->getComponent<Button>()->interactable; }
};

TEST_F(EditorToolsTest, TheBodyHandsAndSleevesCannotBeMoved) {
  openEditor();
  EXPECT_FALSE(positionButtonOn()) << "nothing is open yet";
  for (const char* c : {"gorro", "ojos", "falda", "cabelloFrente"}) {
    openCategory(c);
    EXPECT_TRUE(positionButtonOn()) << c;
  }
  for (const char* c : {"cuerpo", "cabeza", "manos", "manoI", "manoD", "mangaI", "mangaD"})
    EXPECT_FALSE(PositionController::puedeMoverse(c)) << c;
  openCategory("cuerpo");
  EXPECT_FALSE(positionButtonOn());
  pos().moverLibreCategoria();
  EXPECT_TRUE(pos().panelActivo.empty()) << "the body cannot be taken";
}

TEST_F(EditorToolsTest, AHeldPartMovesOnlyUpAndDownMirrorsAndGoesBack) {
  openEditor();
  openCategory("gorro");
  ControlJuego::instance()->ponerItem("gorro", "gorro_1", false);
  pos().moverLibreCategoria();
  ASSERT_EQ(pos().panelActivo, "gorro");
  GameObject* gorro = part("gorro");
  EXPECT_TRUE(object("RecuadroPosicion")->activeInHierarchy());
  EXPECT_EQ(object("RecuadroPosicion")->parent(), gorro);
  EXPECT_TRUE(object("AccionesPosicion")->activeInHierarchy());
  const Vector3 inicio = gorro->localPosition();
  // Taken by its visible picture and moved sideways and up.
  BoxCollider2D* box = gorro->getComponent<BoxCollider2D>();
  ASSERT_TRUE(box);
  Vector3 w = gorro->transformPoint({box->offset.x, box->offset.y, 0});
  Vector2 at = objectSpaceToCanvas(*gorro, {w.x, w.y});
  layoutScene(engine);
  GameObject* hit = events.pick(at);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "gorro");
  drag(at, at + Vector2{250, 90});
  EXPECT_NEAR(gorro->localPosition().x, inicio.x, 0.01) << "a part keeps its x";
  EXPECT_GT(gorro->localPosition().y, inicio.y + 50);

  pos().girarPosicion();
  EXPECT_EQ(gorro->localRotation().y, -1);
  pos().girarPosicion();
  EXPECT_EQ(gorro->localRotation().y, 0);
  pos().resetearPosicion();
  EXPECT_EQ(gorro->localPosition(), ControlJuego::instance()->obtenerPosicionInicial("gorro"));

  // Another category ends free placement; the frame leaves the character.
  openCategory("ojos");
  EXPECT_TRUE(pos().panelActivo.empty());
  EXPECT_FALSE(gorro->getComponent<BoxCollider2D>() && !gorro->getComponent<BoxCollider2D>()->isDestroying());
  EXPECT_FALSE(object("RecuadroPosicion")->activeInHierarchy());
  EXPECT_NE(object("RecuadroPosicion")->parent(), gorro);
  EXPECT_FALSE(object("AccionesPosicion")->activeInHierarchy());
}

// The face view enlarges the character about her face by the screen shape's
// rule and names the other view; the body view is the layout's own place.
TEST_F(EditorToolsTest, TheZoomSwitchesBetweenFaceAndBody) {
  struct Caso {
    float ratio, escala;
  };
  for (Caso c : {Caso{1.6f, 0.7f}, Caso{1.7f, 0.75f}, Caso{2.0f, 0.75f}, Caso{2.1f, 0.75f}})
    EXPECT_FLOAT_EQ(ZoomPersonaje::escalaCuerpoPara(c.ratio), c.escala) << c.ratio;

  openEditor();
  ZoomPersonaje& zoom = *ZoomPersonaje::instance();
  GameObject* p = object("Personaje");
  const Vector3 escala = p->localScale();
  const Vector2 lugar = p->ensureRect().anchoredPosition;
  EXPECT_EQ(zoom.ScalaCuerpo, 0.75f) << "a 1080 x 1920 window";
  Text* label = object("TextoEditor10")->getComponent<Text>();
  EXPECT_EQ(label->text, "FACE");
  zoom.PersonajeCaraoCuerpo();
  EXPECT_FLOAT_EQ(p->localScale().x, escala.x * 1.8f / 0.75f);
  EXPECT_EQ(label->text, "FULLBODY");
  EXPECT_EQ(object("IconoEditor10")->getComponent<Image>()->sprite->name, "botones_22");
  zoom.PersonajeCaraoCuerpo();
  EXPECT_EQ(p->localScale(), escala);
  EXPECT_EQ(p->ensureRect().anchoredPosition, lugar);
  EXPECT_EQ(label->text, "FACE");
  // Opening a face part zooms in; a body part zooms out.
  openCategory("ojos");
  EXPECT_TRUE(zoom.vistaCara());
  openCategory("zapatos");
  EXPECT_FALSE(zoom.vistaCara());
}

// At every screen shape the face view keeps the head (chin to ear tips)
// between the top bar and the part panel, and never smaller than the body.
class ZoomShapes : public EditorToolsTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  ZoomShapes() { windowSize = GetParam(); }
};

TEST_P(ZoomShapes, TheFaceStaysBetweenTheBars) {
  openEditor();
  ZoomPersonaje& zoom = *ZoomPersonaje::instance();
  GameObject* p = object("Personaje");
  const float body = p->localScale().y;
  openCategory("ojos");
  ASSERT_TRUE(zoom.vistaCara());
  layoutScene(engine);
  auto height = [&](float above) {
    Vector3 w = p->localToWorld().transformPoint({0, above, 0});
    return objectSpaceToCanvas(*p, {w.x, w.y}).y;
  };
  const float top = canvasRectOf(*object("BarraSuperior")).y;
  const Rect panel = canvasRectOf(*object("PanelPartesEditor"));
  EXPECT_LE(height(ZoomPersonaje::kCoronilla), top) << "the ears reach under the top bar";
  EXPECT_GE(height(ZoomPersonaje::kBarbilla), panel.y + panel.height) << "the chin reaches under the part panel";
  EXPECT_GT(p->localScale().y, body * 1.5f) << "the face view is a close-up";
  zoom.PersonajeCuerpo();
  EXPECT_EQ(p->localScale().y, body);
}

INSTANTIATE_TEST_SUITE_P(Windows, ZoomShapes,
                         ::testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2340}, WindowSize{768, 1024},
                                           WindowSize{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace lf
