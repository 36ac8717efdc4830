#pragma once
// JPEG bytes to and from decoded pixels, over libjpeg-turbo.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/pixel_image.h"

namespace lf::media {

// The quality every picture of the game is written at.
inline constexpr int kJpegQuality = 75;
// The largest JPEG picture the game decodes (a 48-megapixel phone photo
// fits); a larger claim is refused before any pixel is allocated.
inline constexpr int kMaxJpegSide = 16384;
inline constexpr std::size_t kMaxJpegPixels = 50'000'000;

// `image` as JPEG (colour, alpha dropped); nothing, with `error` set, when
// the image is empty or the encoder fails.
std::optional<std::vector<std::uint8_t>> encodeJpeg(const PixelImage& image, int quality = kJpegQuality,
                                                    std::string* error = nullptr);

// Decoded RGBA pixels (alpha 255), rows top to bottom; nothing, with `error`
// set, when the bytes are not a readable JPEG.
std::optional<PixelImage> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace lf::media
