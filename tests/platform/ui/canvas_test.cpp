// The canvas fitted into windows of phone and tablet shape, and the layout
// choice at the phone ratio boundary.
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"

namespace lf {
namespace {

struct FitCase {
  WindowSize window;
  float scale;
  Rect viewport;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, LetterboxesAndMapsBothWays) {
  const FitCase& c = GetParam();
  CanvasTransform t(c.window);
  EXPECT_FLOAT_EQ(t.scale(), c.scale);
  Rect v = t.viewport();
  EXPECT_NEAR(v.x, c.viewport.x, 1e-3);
  EXPECT_NEAR(v.y, c.viewport.y, 1e-3);
  EXPECT_NEAR(v.width, c.viewport.width, 1e-3);
  EXPECT_NEAR(v.height, c.viewport.height, 1e-3);
  // The canvas centre is the viewport centre; the top-left canvas corner is
  // the viewport's top-left pixel.
  Vector2 centre = t.canvasToWindow({0, 0});
  EXPECT_NEAR(centre.x, v.x + v.width / 2, 1e-3);
  EXPECT_NEAR(centre.y, v.y + v.height / 2, 1e-3);
  // Canvas coordinates start at the centre with y pointing up, so the top-left of the 1080 by 1920
  // canvas is {-540, 960}; window y grows downwards from the top.
  Vector2 corner = t.canvasToWindow({-540, 960});
  EXPECT_NEAR(corner.x, v.x, 1e-3);
  EXPECT_NEAR(corner.y, v.y, 1e-3);
  for (Vector2 p : {Vector2{0, 0}, Vector2{-540, 960}, Vector2{321.5f, -77}}) {
    Vector2 back = t.windowToCanvas(t.canvasToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
}

// The scale is the smaller of width / 1080 and height / 1920, and what is left over is split
// evenly. For 1536 by 2048 these are 1.42 and 1.07, so the height decides: the canvas is 1080 *
// 2048 / 1920 = 1152 wide, with (1536 - 1152) / 2 = 192 on either side. For 1080 by 2400 the width
// decides, leaving (2400 - 1920) / 2 = 240 above and below.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasFit,
    ::testing::Values(FitCase{{1080, 1920}, 1.0f, {0, 0, 1080, 1920}},           // 16:9 phone
                      FitCase{{540, 960}, 0.5f, {0, 0, 540, 960}},               // default window
                      FitCase{{1536, 2048}, 2048.0f / 1920, {192, 0, 1152, 2048}},  // 4:3 tablet
                      FitCase{{1080, 2400}, 1.0f, {0, 240, 1080, 1920}},        // tall phone
                      FitCase{{1920, 1080}, 0.5625f, {656.25f, 0, 607.5f, 1080}}));  // landscape

TEST(CanvasFit, ScreenPointsUseLowerLeftOrigin) {
  CanvasTransform t({1080, 1920});
  Vector2 s = t.windowToScreen({10, 20});
  EXPECT_FLOAT_EQ(s.x, 10);
  // Screen y counts from the bottom: 1920 - 20 = 1900.
  EXPECT_FLOAT_EQ(s.y, 1900);
  Vector2 w = t.screenToWindow(s);
  EXPECT_FLOAT_EQ(w.y, 20);
}

TEST(CanvasFit, WorldCameraShowsTenUnitsAboveAndBelowTheCentre) {
  CanvasTransform t({1536, 2048});
  Vector2 top = t.canvasToWorld({0, 960});
  EXPECT_FLOAT_EQ(top.y, 10);
  Vector2 side = t.canvasToWorld({-540, 0});
  // 960 canvas units make 10 world units, so 96 make one: -540 / 96 = -5.625, whatever the
  // window's own shape.
  EXPECT_FLOAT_EQ(side.x, -5.625f);
  Vector2 back = t.worldToCanvas({1, -2});
  EXPECT_FLOAT_EQ(back.x, 96);
  EXPECT_FLOAT_EQ(back.y, -192);
}

struct RatioCase {
  WindowSize window;
  bool phone;
};

class PhoneRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(PhoneRatio, AtOrAboveOnePointSevenIsAPhone) {
  EXPECT_EQ(isPhoneRatio(GetParam().window.ratio()), GetParam().phone);
}

// The ratio is height over width, so 1699 / 1000 = 1.699 falls just short. 1700 / 1000 and 170 /
// 100 both sit on the boundary and must count as phones. A window of zero width must not, although
// a plain floating-point 100 / 0 would be infinite and so above 1.7.
INSTANTIATE_TEST_SUITE_P(Boundary, PhoneRatio,
                         ::testing::Values(RatioCase{{1000, 1700}, true},    // exactly 1.7
                                           RatioCase{{1000, 1699}, false},
                                           RatioCase{{1000, 1701}, true},
                                           RatioCase{{1080, 1920}, true},
                                           RatioCase{{1536, 2048}, false},
                                           RatioCase{{100, 170}, true},
                                           RatioCase{{0, 100}, false}));

}  // namespace
}  // namespace lf
