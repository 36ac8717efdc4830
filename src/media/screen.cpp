/*
 * Keeps the screen source and the data folder in function-local statics, built on first use, so
 * setters and getters share one copy of each.
 */
#include "media/screen.h"

namespace lf::media {

namespace {
ScreenSource& source() {
  static ScreenSource s;
  return s;
}
std::filesystem::path& folder() {
  static std::filesystem::path f;
  return f;
}
}  // namespace

void setScreenSource(ScreenSource s) { source() = std::move(s); }

ScreenSize screenSize() { return source().size ? source().size() : ScreenSize{}; }

PixelImage readScreen(const PixelArea& area) {
  // An unset reader or an empty area gives an empty image.
  if (!source().read || area.width <= 0 || area.height <= 0) return {};
  return source().read(area);
}

void setDataFolder(std::filesystem::path f) { folder() = std::move(f); }
const std::filesystem::path& dataFolder() { return folder(); }

}  // namespace lf::media
