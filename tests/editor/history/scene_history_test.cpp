// The scene's undo and redo on the game's own main scene, headless: placing,
// moving, throwing away, stickers, background and clearing done and undone
// at random against the list of scenes it showed, with the stored scene
// following every undo and redo.

#include <gtest/gtest.h>

#include "common/main_scene_test.h"
#include "editor/history/screen_history.h"
#include "editor/scene/scene_controller.h"
#include "platform/core/random.h"

namespace lf {
namespace {

const std::vector<std::string> kSaved = {"Ana", "Bea", "Cris"};

class SceneHistoryTest : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    for (const std::string& name : kSaved) {
      Personaje p(name);
      p.Elementos.emplace();
      datos->guardar(p, name);
    }
    startScene();
  }
  SceneController& scene() { return *SceneController::Instance(); }
  SceneHistory& history() { return *engine.findBehaviour<SceneHistory>(); }

  // One thing a player does to the scene, drawn at random.
  void act(Random& random) {
    const std::string& name = kSaved[std::size_t(random.range(0, int(kSaved.size())))];
    GameObject* placed = scene().personajeEnEscena(name);
    switch (random.range(0, 6)) {
      case 0: scene().CargarPersonajeMulti(name); break;
      case 1:  // dragged somewhere
        if (placed) {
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
    EXPECT_EQ(stored->PersonajesLista.value_or(PlacedCharacters{}),
              look.placed.PersonajesLista.value_or(PlacedCharacters{}));
    EXPECT_EQ(stored->Fondo.value_or(""), look.placed.Fondo.value_or(""));
    EXPECT_EQ(datos->cargarDraggables().value_or(std::vector<Sticker>{}), look.stickers);
  }
};

TEST_F(SceneHistoryTest, SeededStepsUndosAndRedosShowAndStoreTheScenesOfTheTimeline) {
  Random random(11);
  ScopedRandom scoped(random);
  std::vector<SceneLook> timeline{scene().vistaActual()};
  std::size_t at = 0;
  int undone = 0;
  for (int step = 0; step < 70; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const int op = random.range(0, 9);
    if (op < 5) {
      act(random);
      engine.frame(kStep);
      if (SceneLook now = scene().vistaActual(); !(now == timeline[at])) {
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
    if (at != was) expectStored(timeline[at]);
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
  EXPECT_GT(timeline.size(), 15u);
  EXPECT_GT(undone, 15);
}

}  // namespace
}  // namespace lf
