/*
 * Decides which scenes the game offers and makes known the types their data may name. A scene is
 * listed only if its JSON file exists, and each listed entry becomes a callback that reads the
 * file when that scene is built. registerTypes must therefore have run before the first scene is
 * loaded. Build switches add the behaviours of the optional parts.
 */
#include "scenes/scene_list.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/scenedata/component_kinds.h"
#include "platform/scenedata/scene_loader.h"
#include "scenes/engine_test.h"
#include "scenes/physics_kinds.h"
#if LF_HAVE_PHYSICS
#include "scenes/engine_test_physics.h"
#endif
// The window draws a subtree marked with this as one picture; the marker
// itself holds no settings and includes nothing of SDL.
#if __has_include("platform/core/composed_group.h")
#include "platform/core/composed_group.h"
#define LF_HAVE_COMPOSED_GROUP 1
#endif
#if LF_HAVE_EDITOR
#include "editor/registro.h"
#include "media/png_uploader.h"
#include "tools/registro_tools.h"
#endif
#if LF_HAVE_SHELL
#include "shell/registro_shell.h"
#endif
#if LF_HAVE_BUBBLES
#include "bubbles/registro_bubbles.h"
#include "economy/regalos_manager.h"
#endif
#if LF_HAVE_MERGE
#include "merge/registro_merge.h"
#endif


namespace lf::scenes {

namespace {
bool fileExists(const scenedata::SceneLoader& loader, const std::string& file) {
  // With an error_code the check reports a missing or unreadable path as false instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(loader.options().assets / "scenes" / (file + ".json"), ec);
}
}  // namespace

std::vector<SceneEntry> sceneList(const scenedata::SceneLoader& loader) {
  std::vector<SceneEntry> out;
  const SceneEntry game[] = {{0, "Start", "main"}, {1, "Bubbles", "bubbles"}, {2, "Merge", "merge"}};
  for (const SceneEntry& e : game)
    if (fileExists(loader, e.file)) out.push_back(e);
  // Index 0 is free only without a main file: with it the test scene gets 3, otherwise 0.
  if (fileExists(loader, "engine_test"))
    out.push_back({fileExists(loader, "main") ? 3 : 0, "EngineTest", "engine_test"});
  // Entries carry their own index, so their order in the list does not matter: 5 is added before
  // 4, and a lone test scene with index 0 can follow Bubbles with 1.
  if (fileExists(loader, "engine_test_b")) out.push_back({5, "EngineTestB", "engine_test_b"});
  // The edited character on its own stage, reached with --scene EditorPreview.
  if (fileExists(loader, "editor_preview")) out.push_back({4, "EditorPreview", "editor_preview"});
  return out;
}

void registerTypes() {
  registerEngineTestBehaviours();
#ifdef LF_HAVE_COMPOSED_GROUP
  scenedata::registerComponentKind(scenedata::KindBuilder<ComposedGroup>("ComposedGroup").done());
#endif
  registerPhysicsKinds();
#if LF_HAVE_PHYSICS
  registerEngineTestPhysics();
#endif
#if LF_HAVE_EDITOR
  registerEditorBehaviours();
  registerMediaBehaviours();
  registerToolsBehaviours();
#endif
#if LF_HAVE_SHELL
  registerShellBehaviours();
#endif
#if LF_HAVE_BUBBLES
  registerBubblesBehaviours();
  registerEconomyBehaviours();
#endif
#if LF_HAVE_MERGE
  registerMergeBehaviours();
#endif
}

void registerScenes(Engine& engine, scenedata::SceneLoader& loader) {
  loader.installTemplateLoader(engine);
  for (const SceneEntry& e : sceneList(loader)) {
    // A copy for the callback to own, because the list and its entries are gone once this loop
    // ends, while the scene may be built much later.
    std::string file = e.file;
    engine.scenes().add(e.index, e.name, [&loader, file](Engine& target) {
      scenedata::logErrors(loader.loadScene(target, file));
    });
  }
}

}  // namespace lf::scenes
