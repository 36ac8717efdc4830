// Cutting triangles to a mask's rectangle on the CPU: what is kept covers
// exactly the overlap, and texture coordinates follow the cut.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/batcher.h"

namespace lf::sdl {
namespace {

// Cuts one fixed right triangle to different rectangles with appendClippedTriangle and checks the
// mesh that comes out. The corners are built so that the right texture coordinate is known at
// every point, also where a cut makes a new vertex. The summed area shows that enough was kept,
// and the checks on each vertex show that it lies in the right place.
SDL_Vertex at(float x, float y) {
  // Texture coordinates equal to position / 100, so they can be checked anywhere.
  return {{x, y}, {255, 255, 255, 255}, {x / 100, y / 100}};
}

// Adds half the absolute cross product of each index triple, so the winding of the pieces does not
// matter. Pieces that overlap would count twice and show up as too much area.
double area(const Mesh& m) {
  double total = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const SDL_FPoint &a = m.vertices[m.indices[i]].position, &b = m.vertices[m.indices[i + 1]].position,
                     &c = m.vertices[m.indices[i + 2]].position;
    total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return total;
}

struct ClipCase {
  const char* name;
  SDL_Rect clip;
  double keptArea;  // of the right triangle (0,0) (100,0) (0,100)
};

class TriangleClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(TriangleClipping, KeepsTheOverlapWithMatchingTextureCoordinates) {
  const ClipCase& c = GetParam();
  Mesh mesh;
  appendClippedTriangle(mesh, at(0, 0), at(100, 0), at(0, 100), c.clip);
  EXPECT_NEAR(area(mesh), c.keptArea, 0.01) << c.name;
  // Runs no checks when nothing was kept; the area of 0 covers those cases.
  for (const SDL_Vertex& v : mesh.vertices) {
    EXPECT_GE(v.position.x, c.clip.x - 1e-3f);
    EXPECT_LE(v.position.x, c.clip.x + c.clip.w + 1e-3f);
    EXPECT_GE(v.position.y, c.clip.y - 1e-3f);
    EXPECT_LE(v.position.y, c.clip.y + c.clip.h + 1e-3f);
    EXPECT_NEAR(v.tex_coord.x, v.position.x / 100, 1e-4f);
    EXPECT_NEAR(v.tex_coord.y, v.position.y / 100, 1e-4f);
  }
}

// The slanted side is x + y = 100. "left_half" loses the small triangle right of x = 50, 50 * 50 /
// 2 = 1250. "corner_square" only touches that side at (50, 50) and stays whole, while
// "across_the_edge" is halved by it: 2500 / 2 = 1250.
INSTANTIATE_TEST_SUITE_P(Cases, TriangleClipping,
                         ::testing::Values(ClipCase{"inside", {-10, -10, 200, 200}, 5000},
                                           ClipCase{"outside", {200, 200, 50, 50}, 0},
                                           ClipCase{"left_half", {0, 0, 50, 100}, 5000 - 1250},
                                           ClipCase{"corner_square", {0, 0, 50, 50}, 2500},
                                           ClipCase{"across_the_edge", {25, 25, 50, 50}, 1250},
                                           ClipCase{"empty_clip", {10, 10, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lf::sdl
