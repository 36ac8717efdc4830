/*
 * Converts between PixelImage and JPEG bytes through TurboJPEG, with a fresh handle for each call,
 * so calls share no state. Encoding checks the pixel buffer, compresses into memory the library
 * allocates and copies the result into a vector. Decoding reads the header first, checks the size
 * it claims and only then allocates and decompresses. A failure either way gives nullopt and, if
 * the caller passed a string, a reason.
 */
#include "media/jpeg.h"

#include <turbojpeg.h>

#include <memory>

namespace lf::media {

namespace {

// unique_ptr runs this only for a non-null handle, so every early return releases the codec and a
// failed init needs no special case.
struct HandleCloser {
  void operator()(void* h) const { tjDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const PixelImage& image, int quality, std::string* error) {
  // The product is taken in size_t because it can pass the range of int: 30000 x 30000 x 4 is
  // 3,600,000,000. A buffer longer than needed is accepted.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4) {
    setError(error, "the picture is empty");
    return std::nullopt;
  }
  Handle h(tjInitCompress());
  if (!h) {
    setError(error, "the JPEG encoder cannot start");
    return std::nullopt;
  }
  // Null with size 0 makes TurboJPEG allocate the output itself, so it has to go back through
  // tjFree.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  int rc = tjCompress2(h.get(), image.rgba.data(), image.width, image.width * 4, image.height, TJPF_RGBA, &out,
                       &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  if (rc != 0) {
    setError(error, std::string("JPEG encoding failed: ") + tjGetErrorStr2(h.get()));
    if (out) tjFree(out);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(out, out + size);
  tjFree(out);
  return bytes;
}

std::optional<PixelImage> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    setError(error, "the file is empty");
    return std::nullopt;
  }
  Handle h(tjInitDecompress());
  if (!h) {
    setError(error, "the JPEG decoder cannot start");
    return std::nullopt;
  }
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  auto* data = const_cast<unsigned char*>(bytes.data());
  if (tjDecompressHeader3(h.get(), data, bytes.size(), &width, &height, &subsampling, &colourspace) != 0 ||
      width <= 0 || height <= 0) {
    setError(error, std::string("not a JPEG picture: ") + tjGetErrorStr2(h.get()));
    return std::nullopt;
  }
  // A damaged header can claim any size up to 65535 x 65535: the claim is
  // checked before anything is allocated, against the largest picture the
  // game takes (a phone camera's photo as a background).
  if (width > kMaxJpegSide || height > kMaxJpegSide || std::size_t(width) * std::size_t(height) > kMaxJpegPixels) {
    setError(error, "the JPEG picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels; at most " + std::to_string(kMaxJpegPixels / 1000000) + " million)");
    return std::nullopt;
  }
  PixelImage image;
  image.width = width;
  image.height = height;
  // The limits above keep this to 50,000,000 x 4 = 200,000,000 bytes at most.
  image.rgba.resize(std::size_t(width) * height * 4);
  if (tjDecompress2(h.get(), data, bytes.size(), image.rgba.data(), width, width * 4, height, TJPF_RGBA,
                    TJFLAG_ACCURATEDCT) != 0) {
    // A picture cut short decodes with a warning and grey rows: refused too.
    setError(error, std::string("JPEG decoding failed: ") + tjGetErrorStr2(h.get()));
    return std::nullopt;
  }
  return image;
}

}  // namespace lf::media
