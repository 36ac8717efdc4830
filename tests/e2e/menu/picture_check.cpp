// Checks of the pictures a play-through leaves, for its CMake checks:
//   picture_check corners-clear FILE   the four corner pixels are fully transparent
//   picture_check max-side FILE N      neither side is longer than N pixels
// Exits 0 when the check holds, 1 (saying why) when not.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "media/png.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: picture_check corners-clear FILE | max-side FILE N\n");
    return 2;
  }
  const std::string what = argv[1];
  std::string error;
  auto image = lf::media::readPictureFile(argv[2], &error);
  if (!image) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (what == "corners-clear") {
    const int w = image->width, h = image->height;
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
      int alpha = image->rgba[(std::size_t(y) * w + x) * 4 + 3];
      if (alpha != 0) {
        std::fprintf(stderr, "%s: the corner (%d, %d) has alpha %d\n", argv[2], x, y, alpha);
        return 1;
      }
    }
    return 0;
  }
  if (what == "max-side" && argc == 4) {
    const int n = std::atoi(argv[3]);
    if (image->width > n || image->height > n) {
      std::fprintf(stderr, "%s is %d x %d, longer than %d\n", argv[2], image->width, image->height, n);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "unknown check %s\n", what.c_str());
  return 2;
}
