/*
 * Draws in software in two passes: each shown image under the root first becomes a Piece holding
 * its pixels, its tint and the maps between picture pixels and root units, and the union of the
 * pieces' bounds then fixes the canvas size. Each canvas pixel is mapped back through a piece's
 * inverse map and sampled, so rotated or enlarged pieces leave no holes. Blending uses
 * premultiplied floats, which become plain 8-bit colour only at the end, before the transparent
 * border is cut away.
 */
#include "media/character_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lf::media {

namespace {

// A 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Affine2 {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // Keeps only the x and y parts of the matrix, with the translation from column 3; depth plays no
  // part in the picture.
  static Affine2 of(const Matrix4& m) {
    return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
  }
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + e;
    oy = b * x + d * y + f;
  }
  // Returns false, leaving `out` untouched, when the map squashes the plane to a line or point, as
  // a zero scale does. `out` must be another object, since e and f are still read after out.e is
  // written.
  bool invert(Affine2& out) const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.e = -(out.a * e + out.c * f);
    out.f = -(out.b * e + out.d * f);
    return true;
  }
};

// The object's rectangle size in its own units: anchors stretch it over
// the parent's, up to the root's own size.
Vector2 rectSize(const GameObject& o, const GameObject& root) {
  // Recurses up to the root, whose sizeDelta is its full size. With anchors 0 to 1 and sizeDelta
  // -20 under a parent 200 wide, the result is 180; with equal anchors the parent adds nothing.
  const RectTransform* r = o.rect();
  if (!r) return {0, 0};
  if (&o == &root || !o.parent()) return r->sizeDelta;
  Vector2 parent = rectSize(*o.parent(), root);
  return {parent.x * (r->anchorMax.x - r->anchorMin.x) + r->sizeDelta.x,
          parent.y * (r->anchorMax.y - r->anchorMin.y) + r->sizeDelta.y};
}

// One picture to draw: its pixels, where its corners go (root units) and its tint.
struct Piece {
  std::shared_ptr<const PixelImage> pixels;
  Affine2 toRoot;  // from the picture's own pixel space (x right, y down) to root units
  Affine2 fromRoot;
  float tint[4];
  double minX, minY, maxX, maxY;  // bounds in root units
};

// Fills `piece` and returns true only if the image can leave a mark; on false the piece may be
// half filled and must be dropped. The caller has already checked that image.sprite is set.
bool makePiece(GameObject& o, GameObject& root, const Image& image, Resources& resources, Piece& piece) {
  const Sprite& sprite = *image.sprite;
  if (sprite.placeholder || sprite.empty()) return false;
  std::shared_ptr<const PixelImage> pixels = sprite.pixels ? sprite.pixels : resources.pixelsOf(sprite);
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) return false;
  const RectTransform* r = o.rect();
  const Vector2 size = rectSize(o, root);
  if (!r || size.x <= 0 || size.y <= 0) return false;
  const double ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
  const double trimW = pixels->width / ppu, trimH = pixels->height / ppu;
  const double boxW = sprite.box.x > 0 ? sprite.box.x : trimW, boxH = sprite.box.y > 0 ? sprite.box.y : trimH;
  // The art box fills the rectangle; the trimmed picture sits at its offset.
  const double sx = size.x / boxW, sy = size.y / boxH;
  // Object units have their origin at the pivot with y up, while the sprite's offset counts right
  // and down from the box's upper-left corner. With a height of 100, pivot 0.5 and no offset, top
  // is 50.
  const double left = -r->pivot.x * size.x + sprite.offset.x * sx;
  const double top = -r->pivot.y * size.y + size.y - sprite.offset.y * sy;
  // Picture pixel (u, v) -> object units -> root units.
  Affine2 local{trimW * sx / pixels->width, 0, 0, -trimH * sy / pixels->height, left, top};
  Affine2 m = Affine2::of(root.worldToLocal() * o.localToWorld());
  // The product m * local, written out: a picture pixel goes through `local` first, whose negative
  // y factor turns rows downwards into units upwards, and then through the object's place relative
  // to the root.
  Affine2 all{m.a * local.a + m.c * local.b, m.b * local.a + m.d * local.b,       m.a * local.c + m.c * local.d,
              m.b * local.c + m.d * local.d, m.a * local.e + m.c * local.f + m.e, m.b * local.e + m.d * local.f + m.f};
  piece.pixels = std::move(pixels);
  piece.toRoot = all;
  if (!all.invert(piece.fromRoot)) return false;
  piece.minX = piece.minY = std::numeric_limits<double>::max();
  piece.maxX = piece.maxY = std::numeric_limits<double>::lowest();
  // All four corners are needed because a rotation or mirror can make any of them the extreme one.
  for (double u : {0.0, double(piece.pixels->width)})
    for (double v : {0.0, double(piece.pixels->height)}) {
      double x, y;
      all.apply(u, v, x, y);
      piece.minX = std::min(piece.minX, x), piece.maxX = std::max(piece.maxX, x);
      piece.minY = std::min(piece.minY, y), piece.maxY = std::max(piece.maxY, y);
    }
  const Color c = image.color;
  const float tint[4] = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                         std::clamp(c.a, 0.0f, 1.0f)};
  std::copy(std::begin(tint), std::end(tint), piece.tint);
  return tint[3] > 0;
}

// Premultiplied colour of the picture at (u, v), bilinear between pixel centres.
void sample(const PixelImage& img, double u, double v, float out[4]) {
  // Pixel centres lie at half coordinates: u = 0.5 takes column 0 alone, u = 1 mixes columns 0 and
  // 1 equally.
  const double fx = u - 0.5, fy = v - 0.5;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float tx = float(fx - x0), ty = float(fy - y0);
  out[0] = out[1] = out[2] = out[3] = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const int x = x0 + i, y = y0 + j;
      // Neighbours outside the picture count as transparent, so edges fade out smoothly. Weighting
      // colour by alpha keeps the hidden colour of transparent pixels from bleeding in.
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
      const std::uint8_t* p = &img.rgba[(std::size_t(y) * img.width + x) * 4];
      const float alpha = p[3] / 255.0f;
      out[0] += w * alpha * p[0] / 255.0f;
      out[1] += w * alpha * p[1] / 255.0f;
      out[2] += w * alpha * p[2] / 255.0f;
      out[3] += w * alpha;
    }
}

}  // namespace

PixelImage trimTransparent(const PixelImage& image, int margin) {
  // The bounds start inverted, so maxX stays -1 exactly when no pixel has any alpha.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] != 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  PixelImage out;
  if (maxX < 0) return out;
  margin = std::max(margin, 0);
  // Columns 3 to 7 with a margin of 2 give 5 + 4 = 9. The rows copied below start at the margin,
  // and the rest stays zero, which is transparent.
  out.width = maxX - minX + 1 + 2 * margin;
  out.height = maxY - minY + 1 + 2 * margin;
  out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
  for (int y = minY; y <= maxY; ++y)
    std::copy_n(image.rgba.begin() + (std::ptrdiff_t(y) * image.width + minX) * 4, std::size_t(maxX - minX + 1) * 4,
                out.rgba.begin() + (std::ptrdiff_t(y - minY + margin) * out.width + margin) * 4);
  return out;
}

PixelImage drawCharacter(GameObject& root, Resources& resources, float scale, int margin, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return PixelImage{};
  };
  // Written as a negated comparison so that NaN is refused too.
  if (!(scale > 0) || !std::isfinite(scale)) return fail("the scale must be a positive number");
  std::vector<Piece> pieces;
  // The order of this walk is the drawing order: later pieces cover earlier ones.
  for (GameObject* o : root.subtree(false)) {
    const Image* image = o->getComponent<Image>();
    if (!image || !image->enabled() || !image->sprite) continue;
    Piece piece;
    if (makePiece(*o, root, *image, resources, piece)) pieces.push_back(std::move(piece));
  }
  if (pieces.empty()) return fail("nothing of the character shows");
  double minX = pieces[0].minX, minY = pieces[0].minY, maxX = pieces[0].maxX, maxY = pieces[0].maxY;
  for (const Piece& p : pieces) {
    minX = std::min(minX, p.minX), minY = std::min(minY, p.minY);
    maxX = std::max(maxX, p.maxX), maxY = std::max(maxY, p.maxY);
  }
  // The size is compared as a double, before the conversion to int, which a huge value would
  // overflow.
  const double w = std::ceil((maxX - minX) * scale), h = std::ceil((maxY - minY) * scale);
  if (w > kMaxCharacterPictureSide || h > kMaxCharacterPictureSide)
    return fail("the picture would be " + std::to_string(long(w)) + " x " + std::to_string(long(h)) +
                " pixels; use a smaller scale");
  const int W = std::max(1, int(w)), H = std::max(1, int(h));
  // Premultiplied colour, drawn back to front.
  std::vector<float> canvas(std::size_t(W) * H * 4, 0.0f);
  for (const Piece& p : pieces) {
    const int x0 = std::max(0, int(std::floor((p.minX - minX) * scale))),
              x1 = std::min(W, int(std::ceil((p.maxX - minX) * scale)));
    // Rows count down from maxY while root units count up, so a piece's upper edge gives its first
    // row. Clamping to the canvas keeps the writes below inside the buffer.
    const int y0 = std::max(0, int(std::floor((maxY - p.maxY) * scale))),
              y1 = std::min(H, int(std::ceil((maxY - p.minY) * scale)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        double u, v;
        // The pixel's centre goes back to root units and then to the piece's own picture; since
        // the bounds of a rotated piece hold empty corners, points outside the picture are skipped
        // next.
        p.fromRoot.apply(minX + (x + 0.5) / scale, maxY - (y + 0.5) / scale, u, v);
        if (u < 0 || v < 0 || u > p.pixels->width || v > p.pixels->height) continue;
        float s[4];
        sample(*p.pixels, u, v, s);
        const float a = s[3] * p.tint[3];
        if (a <= 0) continue;
        float* d = &canvas[(std::size_t(y) * W + x) * 4];
        // The new piece goes over what is there. The sample is already multiplied by its own
        // alpha, so only the tint's alpha is still to be applied. Half-opaque white over opaque
        // black gives colour 0.5 and alpha 0.5 + 1 * 0.5 = 1.
        for (int c = 0; c < 3; ++c) d[c] = s[c] * p.tint[c] * p.tint[3] + d[c] * (1 - a);
        d[3] = a + d[3] * (1 - a);
      }
  }
  PixelImage out{W, H, std::vector<std::uint8_t>(std::size_t(W) * H * 4, 0)};
  for (std::size_t i = 0; i < std::size_t(W) * H; ++i) {
    const float a = canvas[i * 4 + 3];
    if (a <= 0) continue;
    // Dividing by alpha undoes the premultiplication, as the result holds plain colour: 0.25 at
    // alpha 0.5 is stored as 128.
    for (int c = 0; c < 3; ++c)
      out.rgba[i * 4 + c] = std::uint8_t(std::lround(std::clamp(canvas[i * 4 + c] / a, 0.0f, 1.0f) * 255));
    out.rgba[i * 4 + 3] = std::uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
  }
  // The canvas was sized from whole rectangles, which may have transparent borders of their own,
  // so the visible pixels decide the final size.
  PixelImage trimmed = trimTransparent(out, margin);
  if (trimmed.width <= 0) return fail("nothing of the character shows");
  return trimmed;
}

}  // namespace lf::media
