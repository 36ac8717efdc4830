/*
 * Turns a character's name into the path of its icon, and loads the imported background from the
 * data folder as a sprite. Neither function throws for a bad name or a missing file: the caller
 * gets nullopt or null, and the background's failures are logged.
 */
#include "media/picture_files.h"

#include "media/jpeg.h"
#include "media/screen.h"
#include "platform/core/sprite.h"
#include "platform/services/devices.h"
#include "platform/services/file_bytes.h"
#include "platform/services/log.h"

namespace lf::media {

std::optional<std::filesystem::path> iconFile(const std::filesystem::path& folder, const std::string& nombre) {
  // The bare name is tested before the extension is added, since an empty one would otherwise
  // become ".JPG".
  if (nombre.empty() || nombre.front() == '.' || nombre.find('\\') != std::string::npos) return std::nullopt;
  std::string file = nombre + ".JPG";
  if (!isPlainFileName(file)) return std::nullopt;
  return folder / file;
}

std::shared_ptr<const Sprite> readImportedBackground() {
  if (dataFolder().empty()) return nullptr;
  const std::filesystem::path file = dataFolder() / "LoadedFondo.JPG";
  std::string why;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    log::warn("the imported background ", file.string(), " is missing");
    return nullptr;
  }
  auto bytes = readWholeFile(file, &why);
  // Reading and decoding share `why`, so the log gives the reason of whichever step failed.
  std::optional<PixelImage> pixels = bytes ? decodeJpeg(*bytes, &why) : std::nullopt;
  if (!pixels) {
    log::warn("the imported background ", file.string(), " cannot be read (", why, ")");
    return nullptr;
  }
  log::info("the imported picture is the scene's background");
  return makeSprite("LoadedFondo", std::make_shared<const PixelImage>(std::move(*pixels)), 1, {0, 0});
}

}  // namespace lf::media
