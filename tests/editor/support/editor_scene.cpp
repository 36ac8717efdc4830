/*
 * Loads a small scene from text, runs it for one frame and gives tests its parts. The constructor
 * builds first, then steps the engine, and only then looks up the stage, the controller and the
 * layer registry, so those pointers are still null while `antes` runs. Layer helpers go through
 * that registry and read picture and colour from a layer's Image.
 */
#include "editor_scene.h"

#include <gtest/gtest.h>

#include "editor/registro.h"

namespace lf::test {

namespace {
// The constructor's lookups depend on these names: "Estudio" is found by its path under "Canvas",
// "Personajes" by name alone.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Personajes", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "children": [
       {"name": "fondo", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Image", "sprite": "Sprites/mascara"}]},
       {"name": "piso", "rect": {"anchor": [0.5, 0], "size": [1080, 400]},
        "components": [{"type": "Image", "sprite": "Sprites/mascara"}]}]},
    {"name": "Estudio", "prefab": "Prefabs/Editor/EditorStage"}]}]})";
}  // namespace

std::string assetRoot() { return LF_TEST_ASSET_ROOT; }

EditorScene::EditorScene(std::function<void(Engine&)> antes) : loader({assetRoot()}) {
  log::setStderr(false);
  registerEditorBehaviours();
  engine.resources().setRoot(assetRoot());
  loader.installTemplateLoader(engine);
  {
    Engine::BuildScope build(engine);
    auto errors = loader.loadText(engine, kScene, "editor-test.json");
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    if (antes) antes(engine);
  }
  engine.frame(0.02f);
  stage = engine.find("Canvas/Estudio");
  escena = buscarEnEscena(engine, "Personajes");
  control = ControlJuego::instance();
  capas = moverCapa::Instance();
  if (capas) personaje = capas->personaje.get();
  // ADD_FAILURE marks the test failed without stopping it, so the constructor still returns, with
  // null pointers for the parts not found.
  if (!stage || !escena || !control || !capas || !personaje) ADD_FAILURE() << "the editor scene is incomplete";
}

GameObject& EditorScene::capa(const std::string& name) {
  GameObject* o = capas->obtenerItem(name);
  // A reference cannot be null, so a missing layer throws, which gtest reports as a failure.
  if (!o) throw std::runtime_error("no layer " + name);
  return *o;
}

std::string EditorScene::picture(GameObject& layer) {
  Image* image = layer.getComponent<Image>();
  return image && image->sprite ? image->sprite->name : std::string();
}

std::string EditorScene::picture(const std::string& name) { return picture(capa(name)); }

Color EditorScene::color(const std::string& name) { return capa(name).getComponent<Image>()->color; }

GameObject& EditorScene::copiaEnEscena(const std::string& name) {
  GameObject* original = engine.loadTemplate("Prefabs/Personaje");
  if (!original) throw std::runtime_error("no character template");
  GameObject* copy = engine.instantiate(*original, escena);
  copy->setName(name);
  return *copy;
}

void EditorScene::mostrarEscena(bool shown) {
  escena->setActive(shown);
  stage->setActive(!shown);
}

}  // namespace lf::test
