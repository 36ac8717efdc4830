#pragma once
// Decoded pixels: a photo loaded at run time, a capture of the screen, a
// recorded frame. Plain data shared by the engine and the device services.

#include <cstdint>
#include <vector>

namespace lf {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
};

}  // namespace lf
