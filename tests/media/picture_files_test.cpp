// JPEG pictures and the icon files: encoding keeps what a picture shows,
// damaged bytes are refused, names never leave the data folder, and a file
// is replaced whole or not at all.

#include "media/picture_files.h"

#include <gtest/gtest.h>

#include "common/fresh_folder.h"

#include <filesystem>
#include <fstream>

#include "media/jpeg.h"
#include "platform/services/file_bytes.h"

namespace lf::media {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) { return test::freshFolder("media", name); }

// Four flat quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
PixelImage quarters(int w, int h) {
  PixelImage img{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &img.rgba[(std::size_t(y) * w + x) * 4];
      bool right = x >= w / 2, bottom = y >= h / 2;
      p[0] = (!bottom && !right) || (bottom && right) ? 255 : 0;
      p[1] = (!bottom && right) || (bottom && right) ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  return img;
}

void expectNear(const PixelImage& img, int x, int y, int r, int g, int b) {
  const std::uint8_t* p = &img.rgba[(std::size_t(y) * img.width + x) * 4];
  EXPECT_NEAR(p[0], r, 12) << x << "," << y;
  EXPECT_NEAR(p[1], g, 12) << x << "," << y;
  EXPECT_NEAR(p[2], b, 12) << x << "," << y;
  EXPECT_EQ(p[3], 255);
}

TEST(Jpeg, RoundTripKeepsSizeAndColours) {
  PixelImage img = quarters(64, 48);
  std::string error;
  auto bytes = encodeJpeg(img, kJpegQuality, &error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_GT(bytes->size(), 4u);
  EXPECT_EQ((*bytes)[0], 0xFF);
  EXPECT_EQ((*bytes)[1], 0xD8);
  auto back = decodeJpeg(*bytes, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 64);
  EXPECT_EQ(back->height, 48);
  // Rows stay top to bottom: the first row is red and green, the last blue and white.
  expectNear(*back, 8, 8, 255, 0, 0);
  expectNear(*back, 56, 8, 0, 255, 0);
  expectNear(*back, 8, 40, 0, 0, 255);
  expectNear(*back, 56, 40, 255, 255, 255);
}

TEST(Jpeg, RefusesWhatIsNoPicture) {
  auto good = encodeJpeg(quarters(32, 32));
  ASSERT_TRUE(good);
  std::vector<std::uint8_t> cut(good->begin(), good->begin() + std::ptrdiff_t(good->size() / 2));
  std::vector<std::uint8_t> text = {'<', 'i', 'n', 't', '>', '1', '<', '/', 'i', 'n', 't', '>'};
  struct Case {
    const char* caso;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"empty", {}}, {"text", text}, {"cut in half", cut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    std::string error;
    EXPECT_FALSE(decodeJpeg(c.bytes, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(encodeJpeg(PixelImage{}, kJpegQuality, &error));
  EXPECT_FALSE(error.empty());
}

// A damaged header may claim a huge picture: refused by its claim, before
// the decoder allocates its pixels.
TEST(Jpeg, RefusesAHugeClaimBeforeAllocating) {
  auto good = encodeJpeg(quarters(32, 32));
  ASSERT_TRUE(good);
  auto claiming = [&](int width, int height) {
    std::vector<std::uint8_t> bytes = *good;
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i)
      if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // the frame header: length, precision, height, width
        bytes[i + 5] = std::uint8_t(height >> 8), bytes[i + 6] = std::uint8_t(height);
        bytes[i + 7] = std::uint8_t(width >> 8), bytes[i + 8] = std::uint8_t(width);
        break;
      }
    return bytes;
  };
  const std::pair<int, int> claims[] = {{16000, 16000}, {30000, 30000}, {20000, 8}, {8, 20000}};
  for (auto [width, height] : claims) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    std::string error;
    EXPECT_FALSE(decodeJpeg(claiming(width, height), &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
  }
  // The patch itself leaves a readable header: the claimed size is what is refused.
  std::string error;
  auto same = decodeJpeg(claiming(32, 32), &error);
  ASSERT_TRUE(same) << error;
  EXPECT_EQ(same->width, 32);
}

TEST(IconFile, NamesStayInsideTheFolder) {
  const fs::path folder = "/data/lf";
  struct Case {
    const char* nombre;
    const char* file;  // null: refused
  } cases[] = {
      {"Mia", "Mia.JPG"},
      {"Cuerpo", "Cuerpo.JPG"},
      {"Ana María", "Ana María.JPG"},
      {"猫ちゃん", "猫ちゃん.JPG"},
      {"", nullptr},
      {"../prefs", nullptr},
      {"a/b", nullptr},
      {"a\\b", nullptr},
      {".hidden", nullptr},
      {"..", nullptr},
      {"tab\there", nullptr},
      {"line\nbreak", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    auto file = iconFile(folder, c.nombre);
    if (!c.file) {
      EXPECT_FALSE(file);
      continue;
    }
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), folder);
    EXPECT_EQ(file->filename().string(), c.file);
  }
}

TEST(ReadWholeFile, ReadsWhatWasWrittenAndReportsAMissingFile) {
  fs::path dir = freshFolder("read_whole");
  fs::path file = dir / "Mia.JPG";
  std::ofstream(file, std::ios::binary) << "\x09\x08\x07";
  std::string error;
  auto read = readWholeFile(file, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, (std::vector<std::uint8_t>{9, 8, 7}));
  EXPECT_FALSE(readWholeFile(dir / "nothing.JPG", &error));
  EXPECT_NE(error.find("nothing.JPG"), std::string::npos) << error;
}

}  // namespace
}  // namespace lf::media
