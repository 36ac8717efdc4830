#include "scenes/scene_list.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/scenedata/scene_loader.h"
#include "scenes/engine_test.h"
#include "scenes/physics_kinds.h"
#if LF_HAVE_PHYSICS
#include "scenes/engine_test_physics.h"
#endif


namespace lf::scenes {

namespace {
bool fileExists(const scenedata::SceneLoader& loader, const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(loader.options().assets / "scenes" / (file + ".json"), ec);
}
}  // namespace

std::vector<SceneEntry> sceneList(const scenedata::SceneLoader& loader) {
  std::vector<SceneEntry> out;
  const SceneEntry game[] = {{0, "Start", "main"}, {1, "Bubbles", "bubbles"}, {2, "Merge", "merge"}};
  for (const SceneEntry& e : game)
    if (fileExists(loader, e.file)) out.push_back(e);
  if (fileExists(loader, "engine_test"))
    out.push_back({fileExists(loader, "main") ? 3 : 0, "EngineTest", "engine_test"});
  return out;
}

void registerTypes() {
  registerEngineTestBehaviours();
  registerPhysicsKinds();
#if LF_HAVE_PHYSICS
  registerEngineTestPhysics();
#endif
}

void registerScenes(Engine& engine, scenedata::SceneLoader& loader) {
  loader.installTemplateLoader(engine);
  for (const SceneEntry& e : sceneList(loader)) {
    std::string file = e.file;
    engine.scenes().add(e.index, e.name, [&loader, file](Engine& target) {
      scenedata::logErrors(loader.loadScene(target, file));
    });
  }
}

}  // namespace lf::scenes
