#pragma once
// The game's own picture files in the data folder: a character's icon is the
// character's name + ".JPG". Files are replaced whole: the bytes go to a
// temporary file beside the target, are synced, and the temporary file is
// renamed over the old one, so a crash leaves the old picture or the new
// one, never half of either.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lf {
struct Sprite;
}

namespace lf::media {

// The icon file of character `nombre` inside `folder`, or nothing when the
// name cannot be a plain file name there (empty, a folder separator, a
// leading ".", a control character): such a name never reaches the disk.
std::optional<std::filesystem::path> iconFile(const std::filesystem::path& folder, const std::string& nombre);

// The background picked from a file and kept in the data folder
// ("LoadedFondo.JPG"), whole, pivot at its lower-left corner; null (logged)
// when there is none to read.
std::shared_ptr<const Sprite> readImportedBackground();

}  // namespace lf::media
