// Splitting outlines into the convex pieces Box2D accepts: the pieces cover
// exactly the outline, are counter-clockwise, respect the corner limit, and
// outlines with no area give nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/shape_geometry.h"

namespace lf {
namespace {

// signedArea2 gives twice the area, hence the half. The sum keeps signs, so a clockwise piece
// would lower the total and an overlap would raise it.
float area(const std::vector<std::vector<Vector2>>& pieces) {
  float sum = 0;
  for (auto& p : pieces) sum += signedArea2(p) * 0.5f;
  return sum;
}

// Walks the circle counter-clockwise from angle 0; with n = 12 the corners stand 30 degrees apart.
std::vector<Vector2> regular(int n, float r) {
  std::vector<Vector2> out;
  for (int i = 0; i < n; ++i) {
    float a = 2 * 3.14159265f * float(i) / float(n);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

TEST(ConvexPieces, CoverTheOutlineWithinTheCornerLimit) {
  struct Case {
    const char* name;
    std::vector<Vector2> outline;
    float area;
    std::size_t minPieces, maxPieces;
  };
  // A regular n-gon of radius 1 is n triangles of area sin(2π/n) / 2 around the centre. For twelve
  // corners that is 12 * 0.5 * 0.5 = 3.
  const float twelveGon = 0.5f * 12 * std::sin(2 * 3.14159265f / 12);
  // Each cut along a diagonal gives both sides its two end corners, so k pieces of at most 8
  // corners cover at most 6k + 2. Twelve corners need 2 pieces (up to 14), and forty need 7, since
  // 6 pieces reach just 38.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1, 1},
      {"repeated and collinear corners", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, 1},
      {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 2, 4},
      {"concave arrow", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}, 1.5f, 2, 2},
      {"twelve corners", regular(12, 1), twelveGon, 2, 2},
      {"forty corners", regular(40, 1), 0.5f * 40 * std::sin(2 * 3.14159265f / 40), 7, 7},
  };
  for (const Case& k : cases) {
    auto pieces = convexPieces(k.outline, 8, 0.005f);
    EXPECT_NEAR(area(pieces), k.area, 1e-4f) << k.name;
    EXPECT_GE(pieces.size(), k.minPieces) << k.name;
    EXPECT_LE(pieces.size(), k.maxPieces) << k.name;
    for (auto& p : pieces) {
      EXPECT_GE(p.size(), 3u) << k.name;
      EXPECT_LE(p.size(), 8u) << k.name;
      EXPECT_GT(signedArea2(p), 0) << k.name;
    }
  }
}

TEST(ConvexPieces, OutlinesWithoutAreaGiveNothing) {
  const std::vector<std::vector<Vector2>> cases = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 1}, {2, 2}},
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {{0, 0}, {1, 0}, {1, 0.001f}, {0, 0.001f}},  // thinner than the weld distance
      {{0, 0}, {0.003f, 0}, {0, 0.003f}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(convexPieces(cases[i], 8, 0.005f).empty()) << i;
}

TEST(ConvexPieces, ASelfCrossingOutlineStillGivesValidPieces) {
  // A bow tie has no inside to speak of; whatever comes out must be pieces
  // Box2D takes, inside the outline's hull.
  auto pieces = convexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, 0.005f);
  // The four corners span a 2 by 2 square, so the hull's area is 4.
  EXPECT_LE(area(pieces), 4 + 1e-4f);
  for (auto& p : pieces) {
    EXPECT_GE(p.size(), 3u);
    EXPECT_GT(signedArea2(p), 0);
    for (Vector2 v : p) EXPECT_TRUE(v.x >= 0 && v.x <= 2 && v.y >= 0 && v.y <= 2);
  }
}

TEST(Affine2, ReadsScaleAngleAndPlaceFromAMatrix) {
  // Scale acts first, then the turn, then the move: (1, 0) becomes (2, 0), then (0, 2), then (3,
  // 6). The depth 5 has no place in the 2D result.
  Matrix4 m = Matrix4::trs({3, 4, 5}, Quaternion::fromEulerZ(90), {2, 3, 1});
  Affine2 a = Affine2::fromMatrix(m);
  EXPECT_NEAR(a.scaleX(), 2, 1e-5);
  EXPECT_NEAR(a.scaleY(), 3, 1e-5);
  EXPECT_NEAR(a.angle(), 3.14159265f / 2, 1e-5);
  Vector2 p = a.apply({1, 0});
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.y, 6, 1e-5);
}

}  // namespace
}  // namespace lf
