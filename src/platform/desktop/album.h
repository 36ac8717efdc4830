#pragma once
// The game's album folder: pictures saved into it under checked names.
// A name from the game ("capture12.png") is used only when it is a plain
// file name; anything else is refused, so nothing is ever written outside
// the album. Writes go through a temporary file renamed into place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf::desktop {

// Letters, digits, '-', '_', '.', 1..120 bytes, not starting with '.', with
// one of the picture extensions (.png .jpg .jpeg .gif).
bool plainPictureName(std::string_view name);

class Album {
 public:
  explicit Album(std::filesystem::path dir) : dir_(std::move(dir)) {}
  const std::filesystem::path& dir() const { return dir_; }

  // Writes `bytes` as `name` in the album (made when missing), replacing a
  // picture of that name; the path written, or nothing and a message in
  // `error` (an earlier picture of that name is then left as it was).
  std::optional<std::filesystem::path> save(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                            std::string* error = nullptr);
  // The first "<stem><n><ext>" (n from 1) not taken in the album.
  std::string freeName(std::string_view stem, std::string_view ext) const;
  // Pictures in the album, newest first.
  std::vector<std::filesystem::path> pictures() const;

 private:
  std::filesystem::path dir_;
};

}  // namespace lf::desktop
