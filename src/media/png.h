#pragma once
// PNG bytes to and from straight-alpha RGBA pixels (libpng), and a picture
// from a file the player chose: PNG or JPEG by its first bytes, refused
// whole (never half-read, never a huge allocation) when it is damaged,
// empty, or larger than a picture the game could use.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/pixel_image.h"

namespace lf::media {

// Larger files or pictures are refused before anything is decoded.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u << 20;
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = 64ull << 20;

std::optional<std::vector<std::uint8_t>> encodePng(const PixelImage& image, std::string* error = nullptr);
std::optional<PixelImage> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// PNG or JPEG bytes, told apart by their signature.
std::optional<PixelImage> decodePicture(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The picture in `file` (which must be a regular file within the size limit).
std::optional<PixelImage> readPictureFile(const std::filesystem::path& file, std::string* error = nullptr);

// A pixel loader for the resources (sheet atlases are QOI files, PNG read
// too), for runs that draw without a window.
std::function<std::shared_ptr<const PixelImage>(const std::string& file, std::string& error)> atlasPixelLoader();

// `image` scaled down (area average) so that neither side exceeds `maxSide`;
// unchanged when it already fits or maxSide is not positive.
PixelImage scaledToFit(const PixelImage& image, int maxSide);

}  // namespace lf::media
