// Atlas files in either format: the same picture kept as QOI and as PNG reads
// back as the same pixels, the format is told by the bytes (not the name),
// and a missing or damaged file gives a message naming it.

#include <gtest/gtest.h>

#include "common/fresh_folder.h"

#include <filesystem>
#include <fstream>

#include "platform/image/qoi_codec.h"
#include "platform/sdl/picture_file.h"

namespace lf::sdl {
namespace {

namespace fs = std::filesystem;

RgbaImage speckled(int w, int h) {
  RgbaImage image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t((i * 37 + i / 97) % 256);
  return image;
}

void writeQoi(const fs::path& file, const RgbaImage& image, std::size_t keepBytes = SIZE_MAX) {
  std::vector<uint8_t> bytes = qoi::encode(image.pixels.data(), image.width, image.height);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(std::min(keepBytes, bytes.size())));
}

TEST(PictureFiles, QoiAndPngOfOnePictureReadTheSame) {
  const fs::path dir = test::freshFolder("pictures", "same");
  const RgbaImage image = speckled(53, 40);
  ASSERT_TRUE(writePng(dir / "a.png", image));
  writeQoi(dir / "a.qoi", image);
  // Told by the bytes: a QOI under a PNG's name is still read.
  writeQoi(dir / "named.png", image);
  for (const char* name : {"a.png", "a.qoi", "named.png"}) {
    SCOPED_TRACE(name);
    std::string error;
    const RgbaImage back = readPicture(dir / name, &error);
    ASSERT_FALSE(back.empty()) << error;
    EXPECT_EQ(back.width, image.width);
    EXPECT_EQ(back.height, image.height);
    EXPECT_EQ(back.pixels, image.pixels);
  }
}

TEST(PictureFiles, MissingOrDamagedFilesAreNamed) {
  const fs::path dir = test::freshFolder("pictures", "bad");
  writeQoi(dir / "cut.qoi", speckled(30, 30), 100);
  std::ofstream(dir / "text.qoi") << "qoif but nothing after it";
  std::ofstream(dir / "empty.qoi");
  for (const char* name : {"missing.qoi", "cut.qoi", "text.qoi", "empty.qoi"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_TRUE(readPicture(dir / name, &error).empty());
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace lf::sdl
