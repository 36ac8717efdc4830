// Reading and writing PNG pictures: a round trip keeps every pixel, damaged
// or missing files give a message naming the file, and a failed write
// leaves the picture that was there before untouched.

#include <gtest/gtest.h>

#include "common/fresh_folder.h"

#include <filesystem>
#include <fstream>

#include "platform/sdl/png_io.h"

namespace lf::sdl {
namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) { return test::freshFolder("png", name); }

// Every channel varies, so a swapped, shifted or dropped channel shows up in a pixel comparison.
// At 37 wide, red runs from 0 to 255 and alpha falls by 7 a column, from 255 to 3. The max(1, ...)
// keeps a picture one pixel wide or high from dividing by zero.
RgbaImage gradient(int w, int h) {
  RgbaImage image;
  image.width = w, image.height = h;
  image.pixels.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &image.pixels[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(x * 255 / std::max(1, w - 1)), p[1] = uint8_t(y * 255 / std::max(1, h - 1));
      p[2] = uint8_t((x + y) % 256), p[3] = uint8_t(255 - (x * 7) % 256);
    }
  return image;
}

TEST(PngFiles, RoundTripKeepsEveryPixelAndAlpha) {
  fs::path file = freshDir("round") / "picture.png";
  RgbaImage image = gradient(37, 21);
  std::string error;
  ASSERT_TRUE(writePng(file, image, &error)) << error;
  RgbaImage back = readPng(file, &error);
  ASSERT_FALSE(back.empty()) << error;
  EXPECT_EQ(back.width, 37);
  EXPECT_EQ(back.height, 21);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(PngFiles, BadFilesGiveAMessageNamingThem) {
  fs::path dir = freshDir("bad");
  std::ofstream(dir / "text.png") << "this is not a picture";
  {
    RgbaImage good = gradient(8, 8);
    writePng(dir / "cut.png", good);
    // Half the file still holds the 8-byte PNG signature, so this case gets past a check of the
    // first bytes and fails on the data after it.
    fs::resize_file(dir / "cut.png", fs::file_size(dir / "cut.png") / 2);
  }
  // Opening the stream is enough to create a file of zero bytes.
  std::ofstream(dir / "empty.png");
  for (const char* name : {"missing.png", "text.png", "cut.png", "empty.png"}) {
    // Declared inside the loop so that a message left from one file cannot pass for the next.
    std::string error;
    RgbaImage image = readPng(dir / name, &error);
    EXPECT_TRUE(image.empty()) << name;
    EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
  }
}

TEST(PngFiles, FailedWriteKeepsThePictureBefore) {
  fs::path dir = freshDir("keep");
  fs::path file = dir / "picture.png";
  ASSERT_TRUE(writePng(file, gradient(4, 4)));
  std::string before;
  {
    // The inner scope closes the file before the writes below try to replace it.
    std::ifstream in(file, std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string error;
  EXPECT_FALSE(writePng(file, RgbaImage{}, &error)) << "an empty picture is not written";
  EXPECT_FALSE(error.empty());
  RgbaImage short_ = gradient(4, 4);
  // The size still says 4 x 4, which needs 64 bytes, but only 10 remain.
  short_.pixels.resize(10);
  EXPECT_FALSE(writePng(file, short_, &error)) << "too few pixels for its size";
  // A folder stands where the picture should go: the write fails, naming it.
  fs::create_directories(dir / "taken.png" / "inside");
  // The folder inside makes "taken.png" non-empty, so a plain remove cannot clear it out of the
  // way.
  EXPECT_FALSE(writePng(dir / "taken.png", gradient(9, 9), &error));
  EXPECT_NE(error.find("taken.png"), std::string::npos) << error;
  int entries = 0;
  // Counts names starting with a dot; "picture.png" and "taken.png" do not count.
  for (auto& e : fs::directory_iterator(dir)) entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0) << "no temporary file is left";
  std::ifstream in(file, std::ios::binary);
  std::string after(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace lf::sdl
