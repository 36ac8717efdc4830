/*
 * Builds textured triangles for one picture. spriteQuads pairs pieces of a local rectangle (y up)
 * with fractions of the atlas (y down), and fillQuads can then trim those pairs for a partial
 * straight fill. appendQuads or appendRadial carries the result through an affine map onto the end
 * of the caller's mesh, so several pictures can share one mesh. Nothing is kept between calls. The
 * last functions work out the colour and fade to draw with.
 */
#include "platform/sdl/sprite_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace lf::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

// An atlas size of zero counts as 1 to avoid dividing by zero. With a 256-pixel-wide atlas, a rect
// at x 64 and 32 wide gives x 0.25 and width 0.125.
Rect atlasUv(const Rect& px, int atlasW, int atlasH) {
  float w = float(std::max(atlasW, 1)), h = float(std::max(atlasH, 1));
  return {px.x / w, px.y / h, px.width / w, px.height / h};
}

// The trimmed part of the picture inside `rect`, its box stretched over the rect.
Rect trimmedArea(const Sprite& s, Rect rect) {
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  float tw = s.rect.width / ppu, th = s.rect.height / ppu;
  Vector2 box = s.box;
  Vector2 offset = s.offset;
  // Without a usable box the trimmed part is its own box, so it fills the whole rectangle.
  if (box.x <= 0 || box.y <= 0) box = {tw, th}, offset = {0, 0};
  float sx = rect.width / box.x, sy = rect.height / box.y;
  // The offset counts down from the top of the box while y runs up. For a rect at y 0 of height
  // 200, a box 100 high, offset 10 and a trimmed part 50 high, the scale is 2, the top lands at
  // 180 and the bottom at 80.
  float top = rect.y + rect.height - offset.y * sy;
  return {rect.x + offset.x * sx, top - th * sy, tw * sx, th * sy};
}

// Cuts the rectangle into three rows and columns at the borders. Only the middle row and column
// absorb a change of size, and the box and offset play no part here.
std::vector<Quad> slicedQuads(const Sprite& s, Rect rect, Rect uv) {
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  float l = s.border[0], t = s.border[1], r = s.border[2], b = s.border[3];
  // Borders shrink together when the rectangle is smaller than they are.
  float fx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1;
  // Borders of 20 and 10 in a height of 15 are halved to 10 and 5, which leaves no middle row.
  float fy = t + b > rect.height && t + b > 0 ? rect.height / (t + b) : 1;
  float xs[4] = {rect.x, rect.x + l * fx, rect.x + rect.width - r * fx, rect.x + rect.width};
  float ys[4] = {rect.y + rect.height, rect.y + rect.height - t * fy, rect.y + b * fy, rect.y};  // top down
  float pw = s.rect.width, ph = s.rect.height;
  // Borders are in local units, so pixelsPerUnit turns them into sprite pixels first. The shrink
  // factors are left out on purpose: a squeezed corner still shows its whole border art.
  float us[4] = {0, l * ppu / pw, 1 - r * ppu / pw, 1};
  float vs[4] = {0, t * ppu / ph, 1 - b * ppu / ph, 1};
  std::vector<Quad> out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect area{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      // Missing borders and a middle squeezed to nothing give empty cells. Dropping them also
      // keeps zero sizes away from the divisions in clipX and clipY.
      if (area.width <= 0 || area.height <= 0) continue;
      Rect piece{uv.x + us[col] * uv.width, uv.y + vs[row] * uv.height, (us[col + 1] - us[col]) * uv.width,
                 (vs[row + 1] - vs[row]) * uv.height};
      out.push_back({area, piece});
    }
  return out;
}

// The part of `q` between x0 and x1 (local units), its texture cut to match.
bool clipX(Quad& q, float x0, float x1) {
  float a = std::max(q.area.x, x0), b = std::min(q.area.x + q.area.width, x1);
  if (b <= a) return false;
  // Both fractions must be taken before the area changes below. Keeping 5 to 10 of a quad spanning
  // 0 to 10 gives 0.5 and 1, the right half of its texture.
  float f0 = (a - q.area.x) / q.area.width, f1 = (b - q.area.x) / q.area.width;
  q.uv = {q.uv.x + f0 * q.uv.width, q.uv.y, (f1 - f0) * q.uv.width, q.uv.height};
  q.area.x = a;
  q.area.width = b - a;
  return true;
}

// Same as clipX but measured from the top edge. Keeping y 0 to 4 of a quad spanning 0 to 10 gives
// 0.6 and 1, the bottom 40% of the texture.
bool clipY(Quad& q, float y0, float y1) {
  float a = std::max(q.area.y, y0), b = std::min(q.area.y + q.area.height, y1);
  if (b <= a) return false;
  // Texture v runs down while y runs up.
  float top0 = (q.area.y + q.area.height - b) / q.area.height, top1 = (q.area.y + q.area.height - a) / q.area.height;
  q.uv = {q.uv.x, q.uv.y + top0 * q.uv.height, q.uv.width, (top1 - top0) * q.uv.height};
  q.area.y = a;
  q.area.height = b - a;
  return true;
}

SDL_Vertex vertex(const Affine& m, Vector2 local, SDL_Color color, SDL_FPoint uv, bool snap = false) {
  Vector2 p = m.apply(local);
  if (snap) p = {std::round(p.x), std::round(p.y)};
  return {{p.x, p.y}, color, uv};
}

// Texture position of a local point by its place within the quad, whose area must not be empty;
// appendRadial checks that first.
SDL_FPoint uvAt(const Quad& q, Vector2 p) {
  float fx = (p.x - q.area.x) / q.area.width, fy = (q.area.y + q.area.height - p.y) / q.area.height;
  return {q.uv.x + fx * q.uv.width, q.uv.y + fy * q.uv.height};
}

// Keeps the part of a convex polygon inside an axis-aligned rectangle.
std::vector<Vector2> clipPolygon(std::vector<Vector2> poly, Rect r) {
  auto clipEdge = [&](auto inside, auto cross) {
    std::vector<Vector2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
      bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      // A crossing is computed only when the ends lie on opposite sides of the edge, so the
      // divisors in atX and atY cannot be zero.
      if (ia != ib) out.push_back(cross(a, b));
    }
    poly = std::move(out);
  };
  auto atX = [](Vector2 a, Vector2 b, float x) { return Vector2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  auto atY = [](Vector2 a, Vector2 b, float y) { return Vector2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  clipEdge([&](Vector2 p) { return p.x >= x0; }, [&](Vector2 a, Vector2 b) { return atX(a, b, x0); });
  if (!poly.empty()) clipEdge([&](Vector2 p) { return p.x <= x1; }, [&](Vector2 a, Vector2 b) { return atX(a, b, x1); });
  if (!poly.empty()) clipEdge([&](Vector2 p) { return p.y >= y0; }, [&](Vector2 a, Vector2 b) { return atY(a, b, y0); });
  if (!poly.empty()) clipEdge([&](Vector2 p) { return p.y <= y1; }, [&](Vector2 a, Vector2 b) { return atY(a, b, y1); });
  return poly;
}

}  // namespace

std::vector<Quad> spriteQuads(const Sprite& sprite, Rect rect, ImageType type, int atlasW, int atlasH) {
  if (sprite.empty() || rect.width == 0 || rect.height == 0) return {};
  Rect uv = atlasUv(sprite.rect, atlasW, atlasH);
  // A sliced sprite without borders falls through to the single stretched quad, like the other
  // types.
  if (type == ImageType::Sliced && sprite.hasBorder()) return slicedQuads(sprite, rect, uv);
  return {{trimmedArea(sprite, rect), uv}};
}

// The fraction is taken of the whole rect, not of each quad, so the pieces of a sliced sprite are
// cut along one common line. At width 200 and amount 0.25, origin 1 keeps 150 to 200 and any other
// origin keeps 0 to 50.
std::vector<Quad> fillQuads(const std::vector<Quad>& quads, Rect rect, FillMethod method, int origin, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  std::vector<Quad> out;
  for (Quad q : quads) {
    bool kept;
    if (method == FillMethod::Horizontal) {
      float w = rect.width * amount;
      kept = origin == 1 ? clipX(q, rect.x + rect.width - w, rect.x + rect.width) : clipX(q, rect.x, rect.x + w);
    } else {
      float h = rect.height * amount;
      kept = origin == 1 ? clipY(q, rect.y + rect.height - h, rect.y + rect.height) : clipY(q, rect.y, rect.y + h);
    }
    if (kept) out.push_back(q);
  }
  return out;
}

void appendQuads(Mesh& mesh, const std::vector<Quad>& quads, const Affine& m, SDL_Color color, bool snap) {
  for (const Quad& q : quads) {
    // Indices count from the vertices already in the mesh, so earlier quads stay intact.
    int base = int(mesh.vertices.size());
    float x0 = q.area.x, x1 = q.area.x + q.area.width, y0 = q.area.y, y1 = q.area.y + q.area.height;
    float u0 = q.uv.x, u1 = q.uv.x + q.uv.width, v0 = q.uv.y, v1 = q.uv.y + q.uv.height;
    // Corners go top-left, top-right, bottom-right, bottom-left. The upper edge y1 takes v0
    // because texture v runs down.
    mesh.vertices.push_back(vertex(m, {x0, y1}, color, {u0, v0}, snap));
    mesh.vertices.push_back(vertex(m, {x1, y1}, color, {u1, v0}, snap));
    mesh.vertices.push_back(vertex(m, {x1, y0}, color, {u1, v1}, snap));
    mesh.vertices.push_back(vertex(m, {x0, y0}, color, {u0, v1}, snap));
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
  }
}

void appendRadial(Mesh& mesh, const Quad& quad, const Affine& m, SDL_Color color, int origin, bool clockwise,
                  float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || quad.area.width <= 0 || quad.area.height <= 0) return;
  if (amount >= 1) {
    appendQuads(mesh, {quad}, m, color);
    return;
  }
  Rect r = quad.area;
  Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  // Angles measured from +x, counter-clockwise; origin 0 bottom, 1 right, 2 top, 3 left.
  const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
  float start = starts[std::clamp(origin, 0, 3)];
  float sweep = amount * 2 * kPi * (clockwise ? -1 : 1);
  // The outer side of a quarter-turn wedge comes closer to the centre than its tips, about 0.707
  // of the reach. For a 30 by 40 quad that is still 49 against 25 to a corner, so no corner is
  // lost.
  float reach = r.width + r.height;  // far enough to pass every edge
  // Wedges of at most a quarter turn stay convex, so each clips cleanly.
  int pieces = int(std::ceil(std::fabs(sweep) / (kPi / 2)));
  for (int i = 0; i < pieces; ++i) {
    // Neighbouring wedges compute their shared angle by the same expression, so they meet without
    // a gap. An amount of 0.6 sweeps 216 degrees, split into three wedges of 72.
    float a0 = start + sweep * i / pieces, a1 = start + sweep * (i + 1) / pieces;
    std::vector<Vector2> wedge = {centre,
                                  {centre.x + reach * std::cos(a0), centre.y + reach * std::sin(a0)},
                                  {centre.x + reach * std::cos(a1), centre.y + reach * std::sin(a1)}};
    std::vector<Vector2> poly = clipPolygon(wedge, r);
    if (poly.size() < 3) continue;
    int base = int(mesh.vertices.size());
    for (Vector2 p : poly) mesh.vertices.push_back(vertex(m, p, color, uvAt(quad, p)));
    // A clipped wedge is still convex, so a fan from its first point covers it: five points give
    // three triangles.
    for (int k = 1; k + 1 < int(poly.size()); ++k) {
      mesh.indices.push_back(base);
      mesh.indices.push_back(base + k);
      mesh.indices.push_back(base + k + 1);
    }
  }
}

SDL_Color drawColor(Color c, float alpha) {
  auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Both alphas are clamped before they are multiplied, so an alpha of 2 faded by 0.5 gives 128,
  // not 255.
  return {byte(c.r), byte(c.g), byte(c.b), byte(std::clamp(c.a, 0.0f, 1.0f) * std::clamp(alpha, 0.0f, 1.0f))};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float alphaThroughGroup(const GameObject& object, float inherited) {
  const CanvasGroup* group = object.getComponent<CanvasGroup>();
  if (!group || !group->enabled()) return inherited;
  // Under an inherited 0.5, a group at 0.4 gives 0.2, or 0.4 when it ignores its parents.
  return group->ignoreParentGroups ? group->alpha : inherited * group->alpha;
}

}  // namespace lf::sdl
