#pragma once
// A small dress-up scene for the editor tests: the real editor stage (the
// character template, the layer registry, the controller and the shared
// pictures) on a canvas, beside a hidden scene stage "Personajes" that holds
// the background "fondo", the floor "piso" and any scene copies a test
// places. Pictures come from the generated art of the build.

#include <functional>
#include <string>

#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "platform/core/core.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"

namespace lf::test {

class EditorScene {
 public:
  // Builds the scene and runs its first frame (every start step);
  // `antes` may add to the scene before that frame.
  explicit EditorScene(std::function<void(Engine&)> antes = {});

  Engine engine;
  log::Capture log;
  scenedata::SceneLoader loader;
  GameObject* stage = nullptr;      // the editor stage
  GameObject* personaje = nullptr;  // the edited character's root
  GameObject* escena = nullptr;     // the scene stage (hidden at first)
  ControlJuego* control = nullptr;
  moverCapa* capas = nullptr;

  // A layer or sub-layer of the edited character (fails the test when missing).
  GameObject& capa(const std::string& name);
  // The name of the picture it shows ("" for none).
  std::string picture(const std::string& name);
  std::string picture(GameObject& layer);
  Color color(const std::string& name);
  // A copy of the character template on the scene stage, named `name`.
  GameObject& copiaEnEscena(const std::string& name);
  // Shows the scene stage and hides the editor stage, or the other way.
  void mostrarEscena(bool shown);
};

// The resource root with the generated art.
std::string assetRoot();

}  // namespace lf::test
