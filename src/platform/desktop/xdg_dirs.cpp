/*
 * Finds folders by asking the environment first, then a settings file, and last a fixed name under
 * the home folder. The lookups build on each other: the album sits in the pictures folder, whose
 * settings file is found through the config folder, which may itself hang from the home folder.
 * Nothing is cached and no folder is created here.
 */
#include "platform/desktop/xdg_dirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lf::desktop {
namespace {

// An unset, empty or relative value counts as absent, so callers move on to their fallback.
std::optional<std::filesystem::path> absoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  std::filesystem::path p(v);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::filesystem::path> userDirFromFile(std::string_view text, std::string_view key,
                                                     const std::filesystem::path& home) {
  std::istringstream in{std::string(text)};
  std::string line;
  std::optional<std::filesystem::path> found;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    // The '=' must follow the key at once, so a line for XDG_PICTURES_DIR_OLD does not answer for
    // XDG_PICTURES_DIR.
    if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string value = line.substr(key.size() + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The file's format: an absolute path, or one starting with $HOME/.
    std::string expanded;
    // With home /home/me, $HOME/Pics becomes /home/me/Pics. A relative value such as Pics is
    // skipped and leaves an earlier match standing.
    if (value == "$HOME") expanded = home.string();
    else if (value.rfind("$HOME/", 0) == 0) expanded = (home / value.substr(6)).string();
    else if (!value.empty() && value.front() == '/') expanded = value;
    else continue;
    // A value equal to $HOME means "disabled" for this folder.
    if (std::filesystem::path(expanded) == home) continue;
    found = std::filesystem::path(expanded);  // the last line wins, like the shell
  }
  return found;
}

std::filesystem::path homeDir() {
  if (auto home = absoluteEnv("HOME")) return *home;
  return std::filesystem::temp_directory_path();
}

std::filesystem::path configHome() {
  if (auto dir = absoluteEnv("XDG_CONFIG_HOME")) return *dir;
  return homeDir() / ".config";
}

std::filesystem::path picturesDir() {
  if (auto dir = absoluteEnv("XDG_PICTURES_DIR")) return *dir;
  std::ifstream file(configHome() / "user-dirs.dirs");
  if (file) {
    std::stringstream text;
    text << file.rdbuf();
    if (auto dir = userDirFromFile(text.str(), "XDG_PICTURES_DIR", homeDir())) return *dir;
  }
  return homeDir() / "Pictures";
}

std::filesystem::path albumDir() { return picturesDir() / "lanternfay"; }

}  // namespace lf::desktop
