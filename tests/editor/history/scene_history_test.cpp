// The scene's undo and redo on the game's own main scene, headless: placing,
// moving, throwing away, stickers, background and clearing done and undone
// at random against the list of scenes it showed, with the stored scene
// following every undo and redo.

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "editor/history/screen_history.h"
#include "editor/scene/scene_controller.h"
#include "platform/core/random.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {
namespace {

constexpr float kStep = 0.02f;
const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;
const std::vector<std::string> kSaved = {"Ana", "Bea", "Cris"};

// Loads scene 0 headless with three saved characters in a memory store and opens the dress-up
// part. act() changes the scene through its controller, and expectStored() compares the stored
// record with a look.
class SceneHistoryTest : public ::testing::Test {
 protected:
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Engine engine;
  TestDeviceSet devices = installTestDevices();
  scenedata::SceneLoader loader{{kAssets, [] { return 1920.0f / 1080.0f; }}};
  EventSystem events{engine};
  log::Capture captured;

  void SetUp() override {
    log::setStderr(false);
    datos = prepareGameData(store, kAssets);
    datos->noMostrarTutorial();
    for (const std::string& name : kSaved) {
      Personaje p(name);
      // Sets an empty list of parts; without this the optional would stay unset.
      p.Elementos.emplace();
      datos->guardar(p, name);
    }
    engine.setAudio(std::make_unique<SilentAudioBackend>());
    engine.resources().setRoot(kAssets);
    scenes::registerTypes();
    scenes::registerScenes(engine, loader);
    events.setWindow({1080, 1920});
    engine.setInputHandler([this] { events.beginFrame(); });
    // Types, scenes and the asset folder must be in place before this load. Instance() below is
    // dereferenced unchecked, so run() first gives the scene time to start.
    ASSERT_TRUE(engine.scenes().loadNow(0));
    run(2.6f);
    UIManagerDressUp::Instance()->abrirDressup();
    run(0.4f);
  }
  void TearDown() override {
    // The match is case-sensitive, and the capture exists before SetUp, so lines logged while the
    // scene loads count too.
    for (const std::string& line : captured.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
  SceneController& scene() { return *SceneController::Instance(); }
  SceneHistory& history() { return *engine.findBehaviour<SceneHistory>(); }

  // One thing a player does to the scene, drawn at random.
  void act(Random& random) {
    const std::string& name = kSaved[std::size_t(random.range(0, int(kSaved.size())))];
    // Null when the character is not on the scene; dragging and binning then do nothing and the
    // timeline does not grow.
    GameObject* placed = scene().personajeEnEscena(name);
    switch (random.range(0, 6)) {
      case 0: scene().CargarPersonajeMulti(name); break;
      case 1:  // dragged somewhere
        if (placed) {
          // Braces evaluate x before y, so one seed gives the same positions with every compiler.
          placed->setLocalPosition({random.range(-300.0f, 300.0f), random.range(-400.0f, 200.0f), 0});
          scene().ActualizarEscenaPersonajes(name, "guardar");
        }
        break;
      case 2:  // thrown into the bin
        if (placed) {
          placed->setTag("lost");
          engine.destroy(placed);
          scene().ActualizarEscenaPersonajes(name, "borrar");
        }
        break;
      case 3: scene().soltarSticker("sticker", "sticker_" + std::to_string(random.range(0, 6))); break;
      case 4: scene().ponerFondoPiso("fondo", "fondo_" + std::to_string(random.range(0, 4))); break;
      default: scene().borrarEscena(); break;
    }
  }

  // The stored scene is the one shown.
  void expectStored(const SceneLook& look) {
    std::optional<Personajes> stored = datos->CargarPersonajes();
    ASSERT_TRUE(stored);
    // An unset list and an empty one count as equal, as do an unset background and an empty name.
    EXPECT_EQ(stored->PersonajesLista.value_or(PlacedCharacters{}),
              look.placed.PersonajesLista.value_or(PlacedCharacters{}));
    EXPECT_EQ(stored->Fondo.value_or(""), look.placed.Fondo.value_or(""));
    EXPECT_EQ(datos->cargarDraggables().value_or(std::vector<Sticker>{}), look.stickers);
  }
};

TEST_F(SceneHistoryTest, SeededStepsUndosAndRedosShowAndStoreTheScenesOfTheTimeline) {
  Random random(11);
  ScopedRandom scoped(random);
  // A plain model of the history: at marks the look that should be showing, and the real history
  // is compared with it after each undo or redo.
  std::vector<SceneLook> timeline{scene().vistaActual()};
  std::size_t at = 0;
  int undone = 0;
  for (int step = 0; step < 70; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    // 0 to 4 change the scene, 5 and 6 undo, 7 and 8 redo.
    const int op = random.range(0, 9);
    if (op < 5) {
      act(random);
      engine.frame(kStep);
      // An act that leaves the look as it was adds no entry here, so it must add no step to the
      // real history either.
      if (SceneLook now = scene().vistaActual(); !(now == timeline[at])) {
        // A new change drops the looks ahead: with five looks and at = 2, three stay, the new one
        // is the fourth and at becomes 3.
        timeline.resize(at + 1);
        timeline.push_back(std::move(now));
        ++at;
      }
      continue;
    }
    const std::size_t was = at;
    if (op < 7) {
      history().undo();
      if (at > 0) --at;
    } else {
      history().redo();
      if (at + 1 < timeline.size()) ++at;
    }
    engine.frame(kStep);
    ASSERT_EQ(scene().vistaActual(), timeline[at]);
    // At either end of the timeline nothing moved, so the store is not compared.
    if (at != was) expectStored(timeline[at]);
    // Counts undos and redos alike, with or without a step to take.
    ++undone;
    // What shows on the stage is what the record holds.
    for (const std::string& name : kSaved) {
      const PlacedCharacters& list = *timeline[at].placed.PersonajesLista;
      auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
      GameObject* shown = scene().personajeEnEscena(name);
      ASSERT_EQ(shown != nullptr, entry != list.end()) << name;
      if (shown) EXPECT_EQ(shown->localPosition(), entry->second) << name;
    }
    ASSERT_EQ(history().history().canUndo(), at > 0);
    ASSERT_EQ(history().history().canRedo(), at + 1 < timeline.size());
  }
  // Guards against a draw that hardly exercises the history; the size is what is left after
  // dropped looks.
  EXPECT_GT(timeline.size(), 15u);
  EXPECT_GT(undone, 15);
}

}  // namespace
}  // namespace lf
