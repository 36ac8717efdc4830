// QOI pictures in memory: a round trip keeps every pixel (the same bytes a
// PNG of the picture decodes to), and bytes that are not a whole picture are
// refused with a reason before anything large is allocated.

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/image/qoi_codec.h"

namespace lf::qoi {
namespace {

// Straight-alpha pixels with runs, soft edges and see-through parts, like art.
std::vector<std::uint8_t> artLike(int w, int h) {
  // The cast comes first so that the whole product is computed in size_t and not in int.
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
      // A disc around the middle with a squared radius of w * h / 5. For 37 x 21 that is 155, a
      // radius of about 12 pixels. For 1 x 1 it is 0, and since 0 < 0 is false the single pixel
      // stays fully transparent.
      const bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 5;
      // Outside the disc all four bytes are 0, which gives long runs. Inside, red is constant,
      // green shifts by row between 120 and 126, blue climbs by 5 per pixel and wraps at 256, and
      // alpha lies between 166 and 255, so neighbouring pixels differ by small and large steps.
      p[0] = std::uint8_t(inside ? 240 : 0), p[1] = std::uint8_t(inside ? 120 + y % 7 : 0);
      p[2] = std::uint8_t(inside ? (x * 5) % 256 : 0), p[3] = std::uint8_t(inside ? 255 - (x + y) % 90 : 0);
    }
  return rgba;
}

// Writes the pixels as a PNG in memory and reads them back through libpng's simplified interface,
// as an independent reference for the round trip.
std::vector<std::uint8_t> throughPng(const std::vector<std::uint8_t>& rgba, int w, int h) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(w), png.height = png_uint_32(h), png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer libpng only reports the size needed; the second call then writes into a buffer
  // of that size. A row stride of 0 means tightly packed rows.
  EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
  png_image back{};
  back.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&back, bytes.data(), size));
  // Reading the header fills in the file's own format. It must be replaced before PNG_IMAGE_SIZE
  // and the final read, because both go by this field.
  back.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> out(PNG_IMAGE_SIZE(back));
  EXPECT_TRUE(png_image_finish_read(&back, nullptr, out.data(), 0, nullptr));
  return out;
}

TEST(Qoi, RoundTripGivesThePixelsAPngGives) {
  // The smallest picture, one with odd sides, and one whose sides need more than one byte in the
  // header.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 21}, std::pair{256, 300}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::vector<std::uint8_t> rgba = artLike(w, h);
    const std::vector<std::uint8_t> bytes = encode(rgba.data(), w, h);
    ASSERT_TRUE(looksLikeQoi(bytes));
    Decoded back;
    std::string error;
    ASSERT_TRUE(decode(bytes, back, &error)) << error;
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.rgba, rgba);
    EXPECT_EQ(back.rgba, throughPng(rgba, w, h));
  }
  // No pixels or an empty side give an empty result instead of a picture.
  EXPECT_TRUE(encode(nullptr, 4, 4).empty());
  const std::uint8_t one[4] = {1, 2, 3, 4};
  EXPECT_TRUE(encode(one, 0, 1).empty());
}

// The 14 bytes that open a QOI file: the magic, width and height with the highest byte first,
// channels and colour space. A width of 300 becomes 0, 0, 1, 44. The values are not checked, so
// tests can build impossible headers.
std::vector<std::uint8_t> header(std::uint32_t w, std::uint32_t h, std::uint8_t channels) {
  std::vector<std::uint8_t> b = {'q', 'o', 'i', 'f'};
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
  b.push_back(channels);
  b.push_back(0);
  return b;
}

TEST(Qoi, RefusesBytesThatAreNotAWholePicture) {
  const std::vector<std::uint8_t> rgba = artLike(40, 30);
  const std::vector<std::uint8_t> good = encode(rgba.data(), 40, 30);
  // The marker that closes a QOI stream: seven zero bytes and a one.
  const std::vector<std::uint8_t> end = {0, 0, 0, 0, 0, 0, 0, 1};
  auto withEnd = [&](std::vector<std::uint8_t> b, std::size_t runs) {
    // The two top bits mark a run and the other six hold its length minus one: 0xfd carries 61, so
    // 62 pixels.
    b.insert(b.end(), runs, std::uint8_t(0xfd));  // a run of 62 pixels each
    b.insert(b.end(), end.begin(), end.end());
    return b;
  };
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  // Padded to 64 bytes, more than a QOI header and end marker take, so that the signature is what
  // gets it refused and not its length.
  png.resize(64);
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Each case breaks one thing and is otherwise plausible. The 100000 wide picture has 2000 runs,
  // enough for 124000 pixels, so its width alone is at fault. The huge one has 10 runs, 620
  // pixels, for more than 268 million.
  const Case cases[] = {
      {"empty", {}, "not a QOI"},
      {"a PNG", png, "not a QOI"},
      {"cut in half", cut, "ends early"},
      {"no pixels", withEnd(header(0, 10, 4), 1), "size"},
      {"five channels", withEnd(header(4, 4, 5), 1), "size"},
      {"wider than any atlas", withEnd(header(100000, 1, 4), 2000), "size"},
      // 16384 x 16384 pixels from a few bytes would allocate a gigabyte.
      {"huge for its bytes", withEnd(header(16384, 16384, 4), 10), "too short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Decoded out;
    // A leftover value, so that the check below proves a refusal clears the result.
    out.width = 7;
    std::string error;
    EXPECT_FALSE(decode(c.bytes, out, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(out.width, 0);
    EXPECT_TRUE(out.rgba.empty());
  }
  // The longest runs a file can hold are read: 62 pixels a byte.
  Decoded runs;
  // 62 x 3 is 186 pixels, exactly three runs, so a limit on pixels per byte must not be any
  // stricter than this.
  ASSERT_TRUE(decode(withEnd(header(62, 3, 4), 3), runs));
  EXPECT_EQ(runs.rgba.size(), std::size_t(62 * 3 * 4));
  // Three-channel pictures come out opaque.
  Decoded opaque;
  // The run of 62 is longer than the two pixels of the picture; the surplus is ignored. A QOI
  // decoder starts from opaque black, which is the pixel repeated here.
  ASSERT_TRUE(decode(withEnd(header(2, 1, 3), 1), opaque));
  EXPECT_EQ(opaque.rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 0, 0, 0, 255}));
}

}  // namespace
}  // namespace lf::qoi
