#pragma once
// Where the game and lanternfay-save keep the player's files.

#include <filesystem>
#include <optional>

namespace lf {

// The data folder: `fromOption` (--data-dir) when given, else
// $XDG_DATA_HOME/lanternfay, else ~/.local/share/lanternfay. The folder is
// created when missing. Throws StoreError when no folder can be found or made.
std::filesystem::path dataDirectory(const std::optional<std::filesystem::path>& fromOption);

// The store file inside a data folder.
std::filesystem::path storeFile(const std::filesystem::path& dataDir);

}  // namespace lf
