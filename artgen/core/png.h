#pragma once
// PNG and QOI bytes from and to premultiplied ARGB32 pixels (cairo's layout).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB32, width x height
};

// Encodes without timestamps or other varying chunks: same pixels, same bytes.
std::string encodePng(const Image& image);
// Throws std::runtime_error (with `what` in the message) when the bytes are no PNG.
Image decodePng(std::string_view bytes, const std::string& what);
// QOI, the atlases' format: the same pixels as PNG, decoded several times faster.
std::string encodeQoi(const Image& image);
Image decodeQoi(std::string_view bytes, const std::string& what);

// Straight-alpha RGBA bytes of `image`, as both formats store them, and back.
std::vector<uint8_t> straightRgba(const Image& image);
Image premultiplied(const uint8_t* rgba, int width, int height);

}  // namespace artgen
