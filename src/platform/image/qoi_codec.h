#pragma once
// QOI pictures in memory: straight-alpha RGBA bytes (rows top down) to and
// from the format's bytes. The art's atlases are stored this way because
// they decode in about a fifth of a PNG's time at about the same size.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lf::qoi {

// The first four bytes of every QOI file.
bool looksLikeQoi(std::span<const std::uint8_t> bytes);

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4
};

// False, with the reason in `error`, for bytes that are not a whole QOI
// picture: a wrong header, a size its bytes could not hold (checked before
// anything is allocated), or data that stops before the end marker.
bool decode(std::span<const std::uint8_t> bytes, Decoded& out, std::string* error = nullptr);

// The QOI bytes of `rgba` (width x height x 4); empty when the size is
// not a picture's.
std::vector<std::uint8_t> encode(const std::uint8_t* rgba, int width, int height);

}  // namespace lf::qoi
