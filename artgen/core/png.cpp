/*
 * Converts between premultiplied ARGB pixels in memory and encoded PNG or QOI bytes. Encoding
 * first goes through straightRgba, decoding ends in premultiplied, and libpng or the QOI codec
 * does the work between. Failures reported by either library are thrown as std::runtime_error,
 * with the caller's `what` in the message when decoding.
 */
#include "core/png.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "platform/image/qoi_codec.h"

namespace artgen {

std::vector<uint8_t> straightRgba(const Image& image) {
  // Straight (not premultiplied) RGBA, which is what PNG and QOI store.
  std::vector<uint8_t> rgba(static_cast<size_t>(image.width) * image.height * 4);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t p = image.pixels[i];
    const uint32_t a = p >> 24;
    uint8_t* out = &rgba[i * 4];
    // Zero alpha must be handled first, as the division below uses it. The colour of a fully
    // transparent pixel is not kept.
    if (a == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
      continue;
    }
    // Divides by alpha with rounding: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The limit
    // of 255 matters when a colour exceeds its alpha, which would otherwise wrap in the cast.
    const auto unpremultiply = [a](uint32_t c) {
      return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    out[0] = unpremultiply((p >> 16) & 0xff);
    out[1] = unpremultiply((p >> 8) & 0xff);
    out[2] = unpremultiply(p & 0xff);
    out[3] = static_cast<uint8_t>(a);
  }
  return rgba;
}

Image premultiplied(const uint8_t* rgba, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* in = &rgba[i * 4];
    const uint32_t a = in[3];
    // Rounded inverse of unpremultiply: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
    const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
    image.pixels[i] = (a << 24) | (premultiply(in[0]) << 16) | (premultiply(in[1]) << 8) | premultiply(in[2]);
  }
  return image;
}

std::string encodePng(const Image& image) {
  const std::vector<uint8_t> rgba = straightRgba(image);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only works out the size needed; the second one writes the bytes.
  // Both need the same pixels and format.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

Image decodePng(std::string_view bytes, const std::string& what) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    throw std::runtime_error(what + " is not a readable PNG: " + png.message);
  }
  // Must be set between the two read calls: it makes libpng convert whatever the file stores to
  // 8-bit RGBA, and PNG_IMAGE_SIZE below depends on it.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    throw std::runtime_error(what + " is not a readable PNG: " + png.message);
  }
  return premultiplied(rgba.data(), static_cast<int>(png.width), static_cast<int>(png.height));
}

std::string encodeQoi(const Image& image) {
  const std::vector<uint8_t> rgba = straightRgba(image);
  const std::vector<uint8_t> bytes = lf::qoi::encode(rgba.data(), image.width, image.height);
  if (bytes.empty())
    throw std::runtime_error("cannot encode a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                             " picture as QOI");
  return std::string(bytes.begin(), bytes.end());
}

Image decodeQoi(std::string_view bytes, const std::string& what) {
  lf::qoi::Decoded decoded;
  std::string why;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (!lf::qoi::decode({data, bytes.size()}, decoded, &why))
    throw std::runtime_error(what + " is not a readable QOI picture: " + why);
  return premultiplied(decoded.rgba.data(), decoded.width, decoded.height);
}

}  // namespace artgen
