/*
 * Loads a picture by checking its first bytes for QOI and handing everything else to the PNG
 * reader. Width, height and pixels are set only after decoding succeeds, so a failed QOI read
 * returns an empty image.
 */
#include "platform/sdl/picture_file.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/image/qoi_codec.h"
#include "platform/services/file_bytes.h"

namespace lf::sdl {
namespace {

// unique_ptr does not call this for a null pointer, so a failed fopen is fine.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool startsAsQoi(const std::filesystem::path& file) {
  File f(std::fopen(file.c_str(), "rb"));
  std::uint8_t head[4] = {};
  // A missing file or one under four bytes counts as not QOI, which leaves readPng to report the
  // error.
  return f && std::fread(head, 1, sizeof head, f.get()) == sizeof head && qoi::looksLikeQoi(head);
}

}  // namespace

RgbaImage readQoi(const std::filesystem::path& file, std::string* error) {
  RgbaImage image;
  std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(file);
  if (!bytes) {
    if (error) *error = "cannot read picture " + file.string();
    return image;
  }
  qoi::Decoded decoded;
  std::string why;
  if (!qoi::decode(*bytes, decoded, &why)) {
    if (error) *error = "damaged picture " + file.string() + ": " + why;
    return image;
  }
  image.width = decoded.width;
  image.height = decoded.height;
  image.pixels = std::move(decoded.rgba);
  return image;
}

RgbaImage readPicture(const std::filesystem::path& file, std::string* error) {
  return startsAsQoi(file) ? readQoi(file, error) : readPng(file, error);
}

}  // namespace lf::sdl
