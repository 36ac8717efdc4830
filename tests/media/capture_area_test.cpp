// Where icons and pictures are taken from on screens of each shape, and how
// an area is kept on the screen before its pixels are read.

#include "media/capture_area.h"

#include <gtest/gtest.h>

namespace lf::media {
namespace {

struct AreaCase {
  const char* caso;
  ScreenSize screen;
  const char* tipo;
  int width, height;
  double x, y;
};

const AreaCase kAreas[] = {
    // A 16:9 phone: the top edge a seventh of the height below the top.
    {"phone icon", {1080, 1920}, "icon", 270, 270, 415.3125, 1376},
    // A tall phone (ratio above 2): an eighth.
    {"tall phone icon", {1080, 2340}, "icon", 270, 270, 11.0 / (2048.0 / 2340) + 405, 2340 - 270 - 292},
    // A tablet (ratio below 1.7): a fifteenth.
    {"tablet icon", {1536, 2048}, "icon", 384, 384, 11 + 576, 2048 - 384 - 136},
    // The bounds of the phone band belong to it.
    {"ratio exactly 2", {1000, 2000}, "icon", 250, 250, 11.0 / (2048.0 / 2000) + 375, 2000 - 250 - 285},
    {"ratio exactly 1.7", {1000, 1700}, "icon", 250, 250, 11.0 / (2048.0 / 1700) + 375, 1700 - 250 - 242},
    {"ratio just under 1.7", {1000, 1699}, "icon", 250, 250, 11.0 / (2048.0 / 1699) + 375, 1699 - 250 - 113},
    // The default window: integer quarters and eighths round toward zero.
    {"small window icon", {540, 960}, "icon", 135, 135, 11.0 / (2048.0 / 960) + 201, 960 - 135 - 137},
    {"phone picture", {1080, 1920}, "capture", 1080, 1421, 0, 499},
    {"tall phone picture", {1080, 2340}, "send", 1080, 1732, 0, 608},
    // 480 * 0.48 + 480 = 710.4 and 480 * 0.52 = 249.6.
    {"small window picture", {540, 961}, "capture", 540, 710, 0, 250},
};

TEST(CaptureArea, ByKindAndScreenShape) {
  for (const AreaCase& c : kAreas) {
    SCOPED_TRACE(c.caso);
    CaptureArea a = captureArea(c.tipo, c.screen);
    EXPECT_EQ(a.width, c.width);
    EXPECT_EQ(a.height, c.height);
    EXPECT_NEAR(a.x, c.x, 1e-3);
    EXPECT_NEAR(a.y, c.y, 1e-3);
  }
}

TEST(CaptureArea, PhoneIconMatchesItsDescription) {
  CaptureArea a = iconArea({1080, 1920});
  EXPECT_NEAR(a.x, 415.3, 0.05);
  EXPECT_EQ(a.y, 1376);
  // The whole square is on screen: it ends below the top edge.
  EXPECT_LT(a.y + a.height, 1920);
  EXPECT_LT(a.x + a.width, 1080);
}

struct ReadCase {
  const char* caso;
  CaptureArea area;
  ScreenSize screen;
  PixelArea expected;
};

const ReadCase kReads[] = {
    {"fraction dropped, size kept", {270, 270, 415.3125, 1376}, {1080, 1920}, {415, 1376, 270, 270}},
    {"past the right and top edges moves back", {100, 100, 1050, 1900}, {1080, 1920}, {980, 1820, 100, 100}},
    {"below the origin moves up", {50, 50, -7.5, -3}, {200, 200}, {0, 0, 50, 50}},
    {"larger than the screen is cut", {300, 50, 10, 10}, {200, 200}, {0, 10, 200, 50}},
    {"no screen", {270, 270, 415, 1376}, {0, 0}, {0, 0, 0, 0}},
};

TEST(CaptureArea, PixelsToReadStayOnScreen) {
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.caso);
    PixelArea p = pixelsToRead(c.area, c.screen);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
  }
}

}  // namespace
}  // namespace lf::media
