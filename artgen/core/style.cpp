/*
 * Draws the common visual vocabulary of the pictures on a cairo context: colours, outlines,
 * shading, small shapes, pattern fills and edge trims. The context is the shared state, and its
 * current path is the main channel between functions. Shape helpers such as roundedRect, heart and
 * star only append to that path, and the caller fills or strokes it; bow, frill, lace and the
 * shading functions paint by themselves and use the path up. Patterns and shading take a Shape
 * callback instead, because filling or clipping consumes a path and it has to be built again for
 * every pass. They all paint through one clipping helper, so a solid part is layered as base
 * colour, then shade or pattern, then outline on top.
 */
#include "core/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace artgen::style {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs `paint` clipped to `shape`, leaving the cairo state as it was.
template <typename Paint>
void insideShape(cairo_t* cr, const Shape& shape, Paint paint) {
  // A cairo clip can only shrink, so the save and restore pair is what lifts it again, along with
  // any colour, transform or fill rule `paint` sets. The current path is not part of the saved
  // state: whatever path the caller had is lost.
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  paint();
  cairo_restore(cr);
}

// Calls `at(x, y, row)` on a grid of triangles covering `area` with a margin of
// one `spacing`: every other row shifted by half a step, rows sqrt(3)/2 apart.
template <typename At>
void staggeredGrid(Area area, double spacing, At at) {
  // `spacing` must be positive or the loops never end. With area.x = 0, w = 100 and spacing 40,
  // even rows visit x = -40, 0, 40, 80, 120 and odd rows -20, 20, 60, 100, so motifs cut by the
  // left and right edges are still drawn.
  int row = 0;
  for (double y = area.y; y < area.y + area.h + spacing; y += spacing * 0.866, ++row) {
    const double shift = (row % 2) ? spacing / 2 : 0;
    for (double x = area.x - spacing + shift; x < area.x + area.w + spacing; x += spacing) {
      at(x, y, row);
    }
  }
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgb darker(Rgb c, double amount) {
  // Shade towards a plum tone so shadows stay warm and cute rather than muddy.
  const Rgb plum = hex(0x5a3a6a, c.a);
  // The plum carries the alpha of `c`, so mixing changes the colour and leaves the opacity alone.
  // White at amount 0.18 has its red go from 255 to about 225.
  return mix(c, plum, amount);
}

Rgb lighter(Rgb c, double amount) { return mix(c, hex(0xffffff, c.a), amount); }

// Replaces the alpha rather than multiplying it; plaid passes c1.a * 0.45 where it wants scaling.
Rgb withAlpha(Rgb c, double alpha) {
  c.a = alpha;
  return c;
}

void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void setOutline(cairo_t* cr, double width) {
  setColor(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The fill must come first: a stroke is centred on the path, so half its width lies inside the
// shape and would be painted over. At width 7 the outline reaches 3.5 units beyond the path.
void fillAndOutline(cairo_t* cr, Rgb fill, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setOutline(cr, width);
  cairo_stroke(cr);
}

void detailLine(cairo_t* cr, double width) { detailLine(cr, withAlpha(kOutline, 0.75), width); }

void detailLine(cairo_t* cr, Rgb c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The visible rim is half the difference of the widths: 14 under 8 leaves 3 units on each side, so
// outlineWidth has to exceed width. The second stroke inherits the round caps and joins from
// setOutline.
void cord(cairo_t* cr, Rgb c, double width, double outlineWidth) {
  setOutline(cr, outlineWidth);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void celShade(cairo_t* cr, const Shape& shape, Rgb shade, double dx, double dy) {
  insideShape(cr, shape, [&] {
    // Everything in the clip except the lit copy of the shape.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule a point inside both the rectangle and the shape's copy is crossed
    // twice and stays unpainted, while a point in the rectangle alone is painted. The rectangle
    // extends one unit past the clip bounds to cover the clip completely. Shapes with overlapping
    // sub-paths would be shaded again in the overlaps.
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
    // The translation is needed only while the points are added. Cairo stores them already
    // transformed, so restoring the matrix does not move the copy back.
    cairo_save(cr);
    cairo_translate(cr, -dx, -dy);
    shape(cr);
    cairo_restore(cr);
    setColor(cr, shade);
    cairo_fill(cr);
  });
}

void highlight(cairo_t* cr, const Shape& shape, double cx, double cy, double rx, double ry,
               double alpha) {
  insideShape(cr, shape, [&] {
    cairo_save(cr);
    // A unit circle is stretched into the ellipse, so one radial gradient serves any proportions.
    // Neither radius may be zero, because cairo rejects a zero scale.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 1, 1, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    // A pattern is fixed to the transform in force when it becomes the source, so this has to
    // follow the translate and scale. The context takes its own reference, which lets the destroy
    // below release only the local one.
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
  });
}

void shadedShape(cairo_t* cr, const Shape& shape, Rgb base, double shadeOffset) {
  cairo_new_path(cr);
  shape(cr);
  setColor(cr, base);
  cairo_fill(cr);
  // Light comes from the top left: the shade sits bottom-right.
  celShade(cr, shape, darker(base, 0.16), -shadeOffset, -shadeOffset * 0.8);
  // The path is built here only to measure its bounding box, then dropped. The gloss is placed
  // relative to that box: a 100 by 200 shape at the origin gets its centre at (32, 50) with radii
  // 28 and 40.
  double x1, y1, x2, y2;
  cairo_new_path(cr);
  shape(cr);
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  const double w = x2 - x1, h = y2 - y1;
  highlight(cr, shape, x1 + w * 0.32, y1 + h * 0.25, w * 0.28, h * 0.2, 0.45);
  // The highlight's fill has emptied the path, so the shape is added once more. Stroking last
  // keeps the outline above the shade and gloss.
  shape(cr);
  setOutline(cr);
  cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points of each curve coincide close to the centre, which pulls the sides inwards
  // and leaves four sharp tips at distance r.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

Rgb pastel(Pastel p) {
  // The enum value is the index into pastels(). Clamping turns Pastel::Count into the last entry,
  // Charcoal, and a negative value into Pink.
  return pastels()[static_cast<size_t>(std::clamp(static_cast<int>(p), 0,
                                                  static_cast<int>(Pastel::Count) - 1))];
}

const std::vector<Rgb>& pastels() {
  // Built once on first use, with initialisation that C++ makes thread-safe, and never modified,
  // so parallel callers can share the reference. Entries must stay in the order of the Pastel
  // enum.
  static const std::vector<Rgb> all = {
      hex(0xffb7d5),  // Pink
      hex(0xf48fb1),  // Rose
      hex(0xffcba4),  // Peach
      hex(0xfff1a1),  // Lemon
      hex(0xb5ead7),  // Mint
      hex(0xaed8f5),  // Sky
      hex(0xc9b6f2),  // Lavender
      hex(0xe3b5f0),  // Lilac
      hex(0xfff3e2),  // Cream
      hex(0xff9a8b),  // Coral
      hex(0x9fe3e8),  // Aqua
      hex(0xc5dcb0),  // Sage
      hex(0xc2577f),  // Berry
      hex(0xa97f6b),  // Cocoa
      hex(0x5a6fa8),  // Navy
      hex(0x4d4358),  // Charcoal
  };
  return all;
}

const WorldPalette& palette(World w) {
  // Indexed by World, so the order must match the enum. The array size 5 and the clamp limit 4 are
  // written out and both have to change when a world is added. Each name is also the key that
  // worldNamed compares with.
  static const std::array<WorldPalette, 5> worlds = {{
      {"PastelGoth", hex(0x3b3042), hex(0xc9b6f2), hex(0xff9ecf), hex(0xd7d2e0), hex(0xe6a8ff),
       hex(0x231c2b)},
      {"Asian", hex(0xd94a4a), hex(0xfff0dc), hex(0xf3c04f), hex(0xe2b34a), hex(0x7fd1b0),
       hex(0x2e2a45)},
      {"Cyberpunk", hex(0x2b2f5a), hex(0x27e3f0), hex(0xff3fa6), hex(0xb9c4d6), hex(0x7dffea),
       hex(0x141629)},
      {"RockStar", hex(0x2d2a2e), hex(0xd6334a), hex(0xf2f2f2), hex(0xc9ccd4), hex(0xffd54a),
       hex(0x151316)},
      {"Princess", hex(0xffc2dc), hex(0xfff6fb), hex(0xf6cf63), hex(0xf2d27a), hex(0xb3e5ff),
       hex(0xd0679a)},
  }};
  return worlds[static_cast<size_t>(std::clamp(static_cast<int>(w), 0, 4))];
}

// The comparison is exact and case-sensitive: "Asian" is found, while "asian" falls through to
// Princess.
World worldNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(World::Count); ++i) {
    if (name == palette(static_cast<World>(i)).name) return static_cast<World>(i);
  }
  return World::Princess;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corners overlap: for 100 by 40 a requested
  // 30 becomes 20, giving fully round ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The straight edges are never drawn explicitly, because cairo_arc joins the current point to
  // its start with a line. The new sub-path keeps the first arc from being joined to something
  // drawn earlier.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The scale is undone before the caller strokes, so the pen keeps an even width around the
  // ellipse instead of being stretched with it. As in highlight, the radii must not be zero.
  cairo_restore(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  // Traced from the bottom tip up the left side to the notch, then mirrored down the right. For
  // size 100 the tip is 47.5 below cy, the notch 22.5 above it, and the side points 50 either way
  // from cx.
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s, cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Outer and inner corners alternate in steps of pi / points: five points give ten corners 36
    // degrees apart. Since y grows downwards, -pi/2 puts the first tip straight up. `rotation` is
    // in radians, whereas stripes takes degrees.
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void flower(cairo_t* cr, double cx, double cy, double r, int petals) {
  for (int i = 0; i < petals; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / petals;
    cairo_new_sub_path(cr);
    // Petal centres lie at 0.55 r with radius 0.45 r, so the outer edges touch r exactly and a
    // small gap of radius 0.1 r stays open in the middle.
    cairo_arc(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45, 0, 2 * kPi);
    cairo_close_path(cr);
  }
}

void bow(cairo_t* cr, double cx, double cy, double width, Rgb c) {
  const double w = width / 2, h = width * 0.3;
  auto loop = [&](double side) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * w * 0.5, cy - h * 1.6, cx + side * w * 1.1, cy - h * 1.1,
                   cx + side * w, cy);
    cairo_curve_to(cr, cx + side * w * 1.1, cy + h * 1.1, cx + side * w * 0.5, cy + h * 1.6, cx, cy);
    cairo_close_path(cr);
  };
  auto tail = [&](double side) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + side * w * 0.55, cy + h * 2.1);
    cairo_line_to(cr, cx + side * w * 0.25, cy + h * 1.9);
    cairo_line_to(cr, cx + side * w * 0.1, cy + h * 2.2);
    cairo_close_path(cr);
  };
  // Tails, loops and knot are painted back to front: the loops cover the tops of the tails, and
  // the knot hides the point where everything meets. `side` mirrors each half about cx. For width
  // 100 the tails hang 66 below cy and the knot is 22 wide and 36 high.
  for (double side : {-1.0, 1.0}) {
    tail(side);
    fillAndOutline(cr, darker(c, 0.08), kThinLineWidth + 1);
  }
  for (double side : {-1.0, 1.0}) {
    loop(side);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    setOutline(cr, kThinLineWidth + 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * w * 0.25, cy - h * 0.2);
    cairo_curve_to(cr, cx + side * w * 0.5, cy - h * 0.5, cx + side * w * 0.7, cy - h * 0.4,
                   cx + side * w * 0.8, cy - h * 0.1);
    detailLine(cr, withAlpha(kOutline, 0.5), kThinLineWidth * 0.7);
  }
  cairo_new_path(cr);
  ellipse(cr, cx, cy, w * 0.22, h * 0.6);
  fillAndOutline(cr, darker(c, 0.05), kThinLineWidth + 1);
}

void stripes(cairo_t* cr, const Shape& shape, Area area, Rgb c, double width, double gap,
             double angleDegrees) {
  insideShape(cr, shape, [&] {
    const double cx = area.x + area.w / 2, cy = area.y + area.h / 2;
    // Half the diagonal plus one stripe covers the area at any angle: 30 by 40 with width 5 gives
    // 25 + 5 = 30. The rotation ends with the restore in insideShape. `width + gap` must be
    // positive for the loop to end.
    const double reach = std::hypot(area.w, area.h) / 2 + width;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * kPi / 180);
    setColor(cr, c);
    for (double x = -reach; x < reach; x += width + gap) {
      cairo_rectangle(cr, x, -reach, width, 2 * reach);
    }
    cairo_fill(cr);
  });
}

void dots(cairo_t* cr, const Shape& shape, Area area, Rgb c, double radius, double spacing) {
  insideShape(cr, shape, [&] {
    setColor(cr, c);
    staggeredGrid(area, spacing, [&](double x, double y, int) {
      // Without a new sub-path cairo would link each dot to the previous one with a line.
      // Collecting all dots into one fill also keeps a translucent colour even where they overlap.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, radius, 0, 2 * kPi);
    });
    cairo_fill(cr);
  });
}

void plaid(cairo_t* cr, const Shape& shape, Area area, Rgb c1, Rgb c2, double spacing) {
  insideShape(cr, shape, [&] {
    // Broad translucent bands both ways, then thin crossing lines.
    setColor(cr, withAlpha(c1, c1.a * 0.45));
    for (double x = area.x - spacing; x < area.x + area.w + spacing; x += spacing) {
      cairo_rectangle(cr, x, area.y, spacing * 0.35, area.h);
    }
    // Filling the two directions separately is what makes the crossings denser: with an opaque c1
    // each band has alpha 0.45, and where two meet it becomes 1 - 0.55 * 0.55, about 0.70.
    cairo_fill(cr);
    for (double y = area.y - spacing; y < area.y + area.h + spacing; y += spacing) {
      cairo_rectangle(cr, area.x, y, area.w, spacing * 0.35);
    }
    cairo_fill(cr);
    setColor(cr, c2);
    // Bands take the first 0.35 of each step, so a line at 0.68 sits about midway in the remaining
    // gap. All lines share one stroke, so their crossings do not darken.
    cairo_set_line_width(cr, spacing * 0.06);
    for (double x = area.x - spacing; x < area.x + area.w + spacing; x += spacing) {
      cairo_move_to(cr, x + spacing * 0.68, area.y);
      cairo_line_to(cr, x + spacing * 0.68, area.y + area.h);
    }
    for (double y = area.y - spacing; y < area.y + area.h + spacing; y += spacing) {
      cairo_move_to(cr, area.x, y + spacing * 0.68);
      cairo_line_to(cr, area.x + area.w, y + spacing * 0.68);
    }
    cairo_stroke(cr);
  });
}

void stars(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size, double spacing) {
  insideShape(cr, shape, [&] {
    setColor(cr, c);
    // Each row is turned 0.3 radians, about 17 degrees, further than the one above, so the stars
    // do not all point the same way.
    staggeredGrid(area, spacing,
                  [&](double x, double y, int row) { star(cr, x, y, size / 2, size / 4.4, 5, row * 0.3); });
    cairo_fill(cr);
  });
}

void hearts(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size, double spacing) {
  insideShape(cr, shape, [&] {
    setColor(cr, c);
    staggeredGrid(area, spacing, [&](double x, double y, int) { heart(cr, x, y, size); });
    cairo_fill(cr);
  });
}

void checks(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size) {
  insideShape(cr, shape, [&] {
    setColor(cr, c);
    int row = 0;
    for (double y = area.y; y < area.y + area.h; y += size, ++row) {
      // Odd rows start one square in, and the step of two squares leaves every other one showing
      // the base colour. `size` must be positive.
      for (double x = area.x + ((row % 2) ? size : 0); x < area.x + area.w; x += 2 * size) {
        cairo_rectangle(cr, x, y, size, size);
      }
    }
    cairo_fill(cr);
  });
}

void frill(cairo_t* cr, double x0, double x1, double y, double scallop, Rgb c) {
  // The scallop size is only a target: the count is rounded and the radius recomputed so whole
  // scallops fill the width. A width of 100 with scallop 15 gives 3.33, hence 3 scallops of radius
  // 16.7. Widths too small for one still get one.
  const int count = std::max(1, static_cast<int>(std::round((x1 - x0) / (2 * scallop))));
  const double r = (x1 - x0) / (2.0 * count);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y - r * 0.3);
  for (int i = 0; i < count; ++i) {
    const double cx = x0 + r * (2 * i + 1);
    // Going from pi down to 0 passes pi/2, which points downwards here, so the scallops hang.
    // Plain cairo_arc would take the upper half instead.
    cairo_arc_negative(cr, cx, y, r, kPi, 0);
  }
  cairo_line_to(cr, x1, y - r * 0.3);
  cairo_close_path(cr);
  fillAndOutline(cr, c, kThinLineWidth + 1);
}

void lace(cairo_t* cr, double x0, double x1, double y, double depth, Rgb c) {
  frill(cr, x0, x1, y, depth, c);
  // Repeats frill's count and radius formulas so that each hole is centred on a scallop; the two
  // must change together.
  const int count = std::max(1, static_cast<int>(std::round((x1 - x0) / (2 * depth))));
  const double r = (x1 - x0) / (2.0 * count);
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    const double cx = x0 + r * (2 * i + 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, y + r * 0.35, r * 0.22, 0, 2 * kPi);
  }
  // The holes are translucent dark discs painted on the lace, not openings in it.
  setColor(cr, withAlpha(kOutline, 0.55));
  cairo_fill(cr);
}

void zigzag(cairo_t* cr, double x0, double x1, double y, double amplitude, double step) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  bool up = true;
  // Leaves an open path for the caller to stroke. From 0 to 40 with step 20 the corners fall at
  // 10, 20, 30 and 40, the first one above y. The 0.01 tolerance keeps the last corner when
  // repeated addition overshoots x1 slightly; a width that is no multiple of step / 2 ends short
  // of x1.
  for (double x = x0 + step / 2; x <= x1 + 0.01; x += step / 2, up = !up) {
    cairo_line_to(cr, x, y + (up ? -amplitude : amplitude));
  }
}

}  // namespace artgen::style
