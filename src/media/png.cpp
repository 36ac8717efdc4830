/*
 * Encodes and decodes PNG through libpng's simplified API, and opens pictures of unknown kind. A
 * chosen file passes through checks of its kind and byte size, is read whole, and is then sent by
 * its signature to the PNG or the JPEG decoder, with the picture's dimensions checked on the way.
 * The atlas loader tries QOI first and falls back to that same path. Scaling is a separate step
 * that callers apply to decoded pixels.
 */
#include "media/png.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "media/jpeg.h"
#include "media/picture_files.h"
#include "platform/image/qoi_codec.h"
#include "platform/services/file_bytes.h"

namespace lf::media {

namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// The sides are tested before the product, which therefore stays far inside 64 bits. The limits
// are inclusive: 8192 x 8192 is exactly 67,108,864 pixels and passes, while 16384 x 4097 has sides
// in range but too many pixels.
bool sizeAllowed(std::uint64_t w, std::uint64_t h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPicturePixels;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePng(const PixelImage& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4) {
    setError(error, "the picture is empty");
    return std::nullopt;
  }
  png_image png;
  // libpng needs the control structure zeroed and its version set before the first call, or it
  // refuses to work with it.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer this call only finds the byte count; the second one writes into a vector of
  // that size. A row stride of 0 means rows packed without padding, as PixelImage holds them.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
    setError(error, std::string("PNG encoding failed: ") + png.message);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    setError(error, std::string("PNG encoding failed: ") + png.message);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::optional<PixelImage> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // Only the header is read here, so the dimensions can be judged before any pixel memory is
  // taken. On failure libpng releases its own state; once this succeeds, refusing the picture
  // means calling png_image_free.
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    setError(error, std::string("not a readable PNG picture: ") + png.message);
    return std::nullopt;
  }
  if (!sizeAllowed(png.width, png.height)) {
    setError(error, "the picture is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                        " pixels, larger than the game can use");
    png_image_free(&png);
    return std::nullopt;
  }
  // The header read filled in the file's own format. Replacing it asks for conversion to four
  // 8-bit channels, and must come before PNG_IMAGE_SIZE, which computes the buffer from it.
  png.format = PNG_FORMAT_RGBA;
  PixelImage image;
  image.width = int(png.width);
  image.height = int(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    setError(error, std::string("the PNG picture is damaged: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<PixelImage> decodePicture(std::span<const std::uint8_t> bytes, std::string* error) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  // The length test comes first, so a file shorter than the signature is never read past its end.
  if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
    return decodePng(bytes, error);
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
    auto image = decodeJpeg(bytes, error);
    // decodeJpeg has a tighter pixel limit of its own, 50,000,000 against 67,108,864; this test
    // keeps the common limit true if that one is raised.
    if (image && !sizeAllowed(std::uint64_t(image->width), std::uint64_t(image->height))) {
      setError(error, "the picture is larger than the game can use");
      return std::nullopt;
    }
    return image;
  }
  setError(error, "not a PNG or JPEG picture");
  return std::nullopt;
}

std::optional<PixelImage> readPictureFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // A folder or a missing path stops here, and the error_code overload reports trouble without
  // throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    setError(error, "no picture file at " + file.string());
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) {
    setError(error, "the file " + file.string() + " is empty or cannot be read");
    return std::nullopt;
  }
  // A file of exactly 67,108,864 bytes still passes. The shift rounds the reported size down, so
  // 70,000,000 bytes reads as 66 MB.
  if (size > kMaxPictureFileBytes) {
    setError(error,
             "the file " + file.string() + " is too large for a picture (" + std::to_string(size >> 20) + " MB)");
    return std::nullopt;
  }
  std::string why;
  auto bytes = readWholeFile(file, &why);
  if (!bytes) {
    setError(error, why);
    return std::nullopt;
  }
  auto image = decodePicture(*bytes, &why);
  if (!image) setError(error, file.string() + ": " + why);
  return image;
}

std::function<std::shared_ptr<const PixelImage>(const std::string& file, std::string& error)> atlasPixelLoader() {
  return [](const std::string& file, std::string& error) -> std::shared_ptr<const PixelImage> {
    // The art's atlases are QOI; anything else goes the way of a chosen picture.
    std::string why;
    auto bytes = readWholeFile(file, &why);
    // Bytes recognised as QOI are settled here: if they fail to decode, no other format is tried.
    // A failed read or other content goes on to readPictureFile, which reads the file again under
    // its limits and fills in `error` itself.
    if (bytes && qoi::looksLikeQoi(*bytes)) {
      qoi::Decoded decoded;
      if (!qoi::decode(*bytes, decoded, &why)) {
        error = file + ": " + why;
        return nullptr;
      }
      return std::make_shared<const PixelImage>(PixelImage{decoded.width, decoded.height, std::move(decoded.rgba)});
    }
    auto image = readPictureFile(file, &error);
    if (!image) return nullptr;
    return std::make_shared<const PixelImage>(std::move(*image));
  };
}

PixelImage scaledToFit(const PixelImage& image, int maxSide) {
  const int longer = std::max(image.width, image.height);
  if (maxSide <= 0 || longer <= maxSide || image.width <= 0 || image.height <= 0) return image;
  // One factor for both sides keeps the proportions: 4000 x 3000 with maxSide 1080 gives 0.27, so
  // 1080 x 810. The lower bound of 1 matters for thin pictures: 5000 x 2 would otherwise round to
  // a height of 0.
  const double k = double(maxSide) / double(longer);
  PixelImage out;
  out.width = std::max(1, int(image.width * k + 0.5));
  out.height = std::max(1, int(image.height * k + 0.5));
  out.width = std::min(out.width, maxSide);
  out.height = std::min(out.height, maxSide);
  out.rgba.resize(std::size_t(out.width) * out.height * 4);
  // Each output pixel averages the source pixels its area covers.
  for (int y = 0; y < out.height; ++y) {
    // One row's end is the next row's start, so no source row is skipped or counted twice. Going
    // from 3000 rows to 810, output row 0 covers source rows 0 to 2 and row 1 covers 3 to 6. The
    // products are 64-bit so that they cannot overflow int.
    const int y0 = int(std::int64_t(y) * image.height / out.height);
    const int y1 = std::max(y0 + 1, int(std::int64_t(y + 1) * image.height / out.height));
    for (int x = 0; x < out.width; ++x) {
      const int x0 = int(std::int64_t(x) * image.width / out.width);
      const int x1 = std::max(x0 + 1, int(std::int64_t(x + 1) * image.width / out.width));
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* p = &image.rgba[(std::size_t(sy) * image.width + x0) * 4];
        for (int sx = x0; sx < x1; ++sx, p += 4)
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
      }
      const std::uint64_t n = std::uint64_t(y1 - y0) * std::uint64_t(x1 - x0);
      std::uint8_t* q = &out.rgba[(std::size_t(y) * out.width + x) * 4];
      // Adding n / 2 rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3. Alpha is
      // averaged like the colours, independently of them.
      for (int c = 0; c < 4; ++c) q[c] = std::uint8_t((sum[c] + n / 2) / n);
    }
  }
  return out;
}

}  // namespace lf::media
