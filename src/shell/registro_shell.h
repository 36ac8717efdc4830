#pragma once
// Makes the shell's behaviours known to scene data. Call once from the
// program's setup, with the language and audio behaviours they work with.

#include <filesystem>
#include <memory>

namespace lf {

class SaveStore;
class ManejadorDatos;

void registerShellBehaviours();

// What the game's controllers need before the first scene: the data manager
// over the save store, the folder of the language files under the resource
// root and the settings file. Keep the returned manager alive while the game runs.
std::unique_ptr<ManejadorDatos> prepareGameData(SaveStore& store, const std::filesystem::path& assets);

}  // namespace lf
