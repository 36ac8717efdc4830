#pragma once
// Reading and writing PNG files as straight-alpha RGBA pixels (libpng).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lf::sdl {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel: r, g, b, a
  bool empty() const { return width <= 0 || height <= 0; }
};

// An empty image and a message in `error` when the file is missing or damaged.
RgbaImage readPng(const std::filesystem::path& file, std::string* error = nullptr);

// Writes through a temporary file renamed into place, so a failed write never
// leaves half a picture under the final name. False (and `error`) on failure.
bool writePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error = nullptr);

}  // namespace lf::sdl
