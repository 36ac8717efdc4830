/*
 * Converts between PNG files and tightly packed RGBA pixels with libpng's simplified interface.
 * Reading goes from header to buffer to pixels; writing encodes in memory before any file is
 * touched.
 */
#include "platform/sdl/png_io.h"

#include <png.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "platform/services/durable_file.h"

namespace lf::sdl {

RgbaImage readPng(const std::filesystem::path& file, std::string* error) {
  RgbaImage image;
  png_image png;
  // libpng requires a zeroed structure with its version set before the first call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.string().c_str())) {
    if (error) *error = "cannot read picture " + file.string() + ": " + png.message;
    return image;
  }
  // Set after the header is read and before the size is taken, because the buffer size depends on
  // the format: 10 by 5 pixels need 200 bytes.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    if (error) *error = "damaged picture " + file.string() + ": " + png.message;
    png_image_free(&png);
    return image;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels = std::move(pixels);
  return image;
}

bool writePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error) {
  // Widening to size_t first keeps the product from overflowing int on large pictures.
  if (image.empty() || image.pixels.size() < size_t(image.width) * image.height * 4) {
    if (error) *error = "no picture to write to " + file.string();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // Encoded in memory first (the first call measures), then written whole.
  png_alloc_size_t size = 0;
  std::vector<std::uint8_t> bytes;
  // With no buffer, libpng only stores the needed byte count in size.
  bool encoded = png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr) && size > 0;
  if (encoded) {
    bytes.resize(size);
    encoded = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr);
    // The second call sets size to the bytes really written, so the buffer is cut to match.
    bytes.resize(size);
  }
  if (!encoded) {
    if (error) *error = "cannot write picture " + file.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return writeFileDurably(file, bytes, error);
}

}  // namespace lf::sdl
