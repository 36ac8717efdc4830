#pragma once
// What picture capture needs from the program around it: the screen's size
// and pixels, and the data folder the game keeps its own files in. The
// program sets both once at start; tests set their own.

#include <filesystem>
#include <functional>

#include "media/capture_area.h"
#include "platform/services/pixel_image.h"

namespace lf::media {

struct ScreenSource {
  // The screen in drawing pixels; {0, 0} when there is none.
  std::function<ScreenSize()> size;
  // The drawn pixels of an area given by its lower-left corner, rows top to
  // bottom; empty when nothing can be read.
  std::function<PixelImage(const PixelArea&)> read;
};

void setScreenSource(ScreenSource source);
ScreenSize screenSize();
PixelImage readScreen(const PixelArea& area);

// Empty until the program names it; nothing is written without it.
void setDataFolder(std::filesystem::path folder);
const std::filesystem::path& dataFolder();

}  // namespace lf::media
