#pragma once
// A text of the store (a key, which may be a player's character name) made
// into a file name for the data folder: separators, control characters and
// bidirectional controls become "_", a leading "." gets a "_" before it, and
// the name is cut to at most 120 bytes on a character boundary.

#include <string>

namespace lf {

inline constexpr std::size_t kFileSafeMaxBytes = 120;

std::string fileSafeName(const std::string& text);

}  // namespace lf
