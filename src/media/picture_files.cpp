#include "media/picture_files.h"

#include <fstream>

#include "media/jpeg.h"
#include "media/screen.h"
#include "platform/core/sprite.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"

namespace lf::media {

namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::filesystem::path> iconFile(const std::filesystem::path& folder, const std::string& nombre) {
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
  std::optional<PixelImage> pixels = bytes ? decodeJpeg(*bytes, &why) : std::nullopt;
  if (!pixels) {
    log::warn("the imported background ", file.string(), " cannot be read (", why, ")");
    return nullptr;
  }
  log::info("the imported picture is the scene's background");
  return makeSprite("LoadedFondo", std::make_shared<const PixelImage>(std::move(*pixels)), 1, {0, 0});
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    setError(error, "cannot open " + file.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    setError(error, "cannot read " + file.string());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lf::media
