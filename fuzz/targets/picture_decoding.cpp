// The picture decoding the game does for pictures it loads: character icons
// (JPEG, through media::decodeJpeg) and the PNG pictures of the resource
// root (sdl::readPng). A decoded picture must hold exactly its pixels.

#include <span>
#include <string>

#include "media/jpeg.h"
#include "platform/sdl/png_io.h"
#include "support/fuzz_target.h"
#include "support/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lf::fuzz::MemoryFile input;
  std::string error;
  if (auto image = lf::media::decodeJpeg(std::span<const std::uint8_t>(data, size), &error)) {
    if (image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != std::size_t(image->width) * std::size_t(image->height) * 4)
      lf::fuzz::fail("a decoded JPEG's pixels do not match its size");
  } else if (error.empty()) {
    lf::fuzz::fail("a refused JPEG has no message");
  }
  error.clear();
  lf::sdl::RgbaImage png = lf::sdl::readPng(input.hold(data, size), &error);
  if (!png.empty()) {
    if (png.pixels.size() != std::size_t(png.width) * std::size_t(png.height) * 4)
      lf::fuzz::fail("a decoded PNG's pixels do not match its size");
  } else if (error.empty()) {
    lf::fuzz::fail("a refused PNG has no message");
  }
  return 0;
}
