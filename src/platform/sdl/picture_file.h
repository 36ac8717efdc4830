#pragma once
// Reading a picture file in either format the game keeps: QOI (the art's
// atlases, quick to decode) or PNG (imported pictures and anything else),
// told apart by the file's first bytes rather than its name.

#include <filesystem>
#include <string>

#include "platform/sdl/png_io.h"

namespace lf::sdl {

// An empty image and a message naming the file when it is missing or damaged.
RgbaImage readPicture(const std::filesystem::path& file, std::string* error = nullptr);

// A QOI file alone (the same contract).
RgbaImage readQoi(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace lf::sdl
