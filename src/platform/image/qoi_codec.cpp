#include "platform/image/qoi_codec.h"

#include <cstdlib>
#include <cstring>

namespace {
// The codec allocates each result once; it goes straight into the vector the
// caller keeps instead of being copied out of a malloc'd block.
thread_local std::vector<std::uint8_t>* resultBuffer = nullptr;
void* intoResult(std::size_t size) {
  if (!resultBuffer) return nullptr;
  resultBuffer->resize(size);
  return resultBuffer->data();
}
}  // namespace

#define QOI_NO_STDIO
#define QOI_MALLOC(sz) intoResult(sz)
#define QOI_FREE(p) ((void)(p))
#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace lf::qoi {
namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr std::uint8_t kEndMarker[8] = {0, 0, 0, 0, 0, 0, 0, 1};
// One byte of data stands for at most 62 pixels (the longest run), and no
// atlas of ours comes near 16384 pixels a side.
constexpr std::uint64_t kPixelsPerByte = 62;
constexpr std::uint32_t kLongestSide = 16384;

std::uint32_t bigEndian(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Sets the result buffer for one codec call on this thread.
struct ResultInto {
  explicit ResultInto(std::vector<std::uint8_t>& target) { resultBuffer = &target; }
  ~ResultInto() { resultBuffer = nullptr; }
};

}  // namespace

bool looksLikeQoi(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "qoif", 4) == 0;
}

bool decode(std::span<const std::uint8_t> bytes, Decoded& out, std::string* error) {
  out = {};
  if (bytes.size() < kHeaderBytes + sizeof kEndMarker || !looksLikeQoi(bytes)) return fail(error, "not a QOI picture");
  const std::uint32_t width = bigEndian(bytes.data() + 4), height = bigEndian(bytes.data() + 8);
  const std::uint8_t channels = bytes[12];
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide || (channels != 3 && channels != 4))
    return fail(error, "the QOI header names no picture size the game reads");
  const std::uint64_t data = bytes.size() - kHeaderBytes - sizeof kEndMarker;
  if (std::uint64_t(width) * height > data * kPixelsPerByte + 1)
    return fail(error, "the QOI data is too short for the picture's size");
  // A cut file would decode, its missing rows repeating the last pixel.
  if (std::memcmp(bytes.data() + bytes.size() - sizeof kEndMarker, kEndMarker, sizeof kEndMarker) != 0)
    return fail(error, "the QOI data ends early (no end marker)");
  qoi_desc desc{};
  ResultInto into(out.rgba);
  if (!qoi_decode(bytes.data(), int(bytes.size()), &desc, 4)) {
    out.rgba.clear();
    return fail(error, "the QOI data cannot be decoded");
  }
  out.width = int(desc.width);
  out.height = int(desc.height);
  return true;
}

std::vector<std::uint8_t> encode(const std::uint8_t* rgba, int width, int height) {
  std::vector<std::uint8_t> bytes;
  if (!rgba || width <= 0 || height <= 0 || std::uint32_t(width) > kLongestSide || std::uint32_t(height) > kLongestSide)
    return bytes;
  const qoi_desc desc{std::uint32_t(width), std::uint32_t(height), 4, QOI_SRGB};
  int length = 0;
  ResultInto into(bytes);
  if (!qoi_encode(rgba, &desc, &length)) return {};
  bytes.resize(std::size_t(length));
  return bytes;
}

}  // namespace lf::qoi
