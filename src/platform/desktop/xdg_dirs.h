#pragma once
// Where the desktop keeps a user's pictures: $XDG_PICTURES_DIR, else the
// XDG_PICTURES_DIR line of user-dirs.dirs in the config folder, else
// ~/Pictures. The game's album is the "lanternfay" folder inside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lf::desktop {

// Reads one value (e.g. "XDG_PICTURES_DIR") from the text of a user-dirs.dirs
// file, "$HOME" expanded to `home`. Nothing when absent or not absolute.
std::optional<std::filesystem::path> userDirFromFile(std::string_view fileText, std::string_view key,
                                                     const std::filesystem::path& home);

// The environment's answers, looked up now.
std::filesystem::path homeDir();
std::filesystem::path configHome();
std::filesystem::path picturesDir();
std::filesystem::path albumDir();

}  // namespace lf::desktop
