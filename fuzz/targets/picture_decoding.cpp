// The picture decoding the game does for pictures it loads: character icons
// (JPEG, through media::decodeJpeg), the QOI and PNG atlases of the resource
// root (sdl::readPicture), and a picture the player picks as the scene's background
// (media::readPictureFile, scaled to fit and kept as a JPEG, as the import
// does). A decoded picture must hold exactly its pixels.

#include <span>
#include <string>

#include "media/jpeg.h"
#include "media/png.h"
#include "platform/sdl/picture_file.h"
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
  lf::sdl::RgbaImage atlas = lf::sdl::readPicture(input.hold(data, size), &error);
  if (!atlas.empty()) {
    if (atlas.pixels.size() != std::size_t(atlas.width) * std::size_t(atlas.height) * 4)
      lf::fuzz::fail("a decoded atlas's pixels do not match its size");
  } else if (error.empty()) {
    lf::fuzz::fail("a refused atlas has no message");
  }
  error.clear();
  if (auto picked = lf::media::readPictureFile(input.hold(data, size), &error)) {
    lf::PixelImage fitted = lf::media::scaledToFit(*picked, 512);
    if (fitted.width > 512 || fitted.height > 512 || fitted.width <= 0 || fitted.height <= 0 ||
        fitted.rgba.size() != std::size_t(fitted.width) * std::size_t(fitted.height) * 4)
      lf::fuzz::fail("a picked picture scaled to fit 512 has the wrong size");
    if (!lf::media::encodeJpeg(fitted)) lf::fuzz::fail("a picked picture cannot be kept as a JPEG");
  } else if (error.empty()) {
    lf::fuzz::fail("a refused picked picture has no message");
  }
  return 0;
}
