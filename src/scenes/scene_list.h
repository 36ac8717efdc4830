#pragma once
// The game's scenes by index and name, each built from its data file under
// scenes/. Index 0 is the main scene ("Start"), 1 the bubble minigame, 2 the
// merge minigame; a scene whose file is absent is not registered. The engine
// test scene takes index 0 while there is no main scene.

#include <string>
#include <vector>

namespace lf {
class Engine;
}

namespace lf::scenedata {
class SceneLoader;
}

namespace lf::scenes {

struct SceneEntry {
  int index;
  std::string name;
  std::string file;  // under scenes/, without ".json"
};

// The entries whose files exist under the loader's resource root.
std::vector<SceneEntry> sceneList(const scenedata::SceneLoader& loader);

// Registers every behaviour and component kind the scene data may name.
void registerTypes();

// Registers the scene list with the engine's SceneManager and makes the
// engine read templates through `loader` (which must outlive the engine's use
// of it). Errors met while building a scene are logged.
void registerScenes(Engine& engine, scenedata::SceneLoader& loader);

}  // namespace lf::scenes
