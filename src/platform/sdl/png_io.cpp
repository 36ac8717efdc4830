#include "platform/sdl/png_io.h"

#include <png.h>

#include <cstring>
#include <system_error>

namespace lf::sdl {

RgbaImage readPng(const std::filesystem::path& file, std::string* error) {
  RgbaImage image;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.string().c_str())) {
    if (error) *error = "cannot read picture " + file.string() + ": " + png.message;
    return image;
  }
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
  if (image.empty() || image.pixels.size() < size_t(image.width) * image.height * 4) {
    if (error) *error = "no picture to write to " + file.string();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  temp += ".tmp";
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, temp.string().c_str(), 0, image.pixels.data(), 0, nullptr)) {
    if (error) *error = "cannot write picture " + file.string() + ": " + png.message;
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    if (error) *error = "cannot write picture " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace lf::sdl
