/*
 * Draws small ornaments straight onto a cairo context, sized in proportion to a radius, width or
 * height so they keep their look at any scale. Most build a path, fill it, stroke a thin outline
 * over the edge and then add details on top, so the order of calls decides what covers what.
 * Larger ornaments reuse smaller ones, as the crown does with gems and pearls. neon() differs in
 * that it strokes a path the caller has prepared.
 */
#include "clothes/kit/motifs.h"

#include <cmath>

namespace artgen::clothes {
namespace s = style;

namespace {
constexpr double kPi = 3.14159265358979323846;
void outlineThin(cairo_t* cr) {
  s::setOutline(cr, s::kThinLineWidth);
  cairo_stroke(cr);
}
// The fill keeps the path so the outline can follow the same edge. The stroke then clears it,
// which is why callers can begin their next detail without cairo_new_path.
void fillThin(cairo_t* cr, Rgb c) {
  s::setColor(cr, c);
  cairo_fill_preserve(cr);
  outlineThin(cr);
}
}  // namespace

void sakura(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre) {
  cairo_new_path(cr);
  // Petals are 72 degrees apart, starting straight up, and each is turned so that its notch faces
  // outwards. The path is not part of the state that cairo_restore brings back, so all five petals
  // remain and one fill paints them.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    const double px = cx + std::cos(a) * r * 0.55, py = cy + std::sin(a) * r * 0.55;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, a + kPi / 2);
    // A petal with the little notch of a cherry blossom.
    cairo_move_to(cr, 0, r * 0.5);
    cairo_curve_to(cr, -r * 0.55, r * 0.2, -r * 0.5, -r * 0.45, -r * 0.12, -r * 0.5);
    cairo_line_to(cr, 0, -r * 0.32);
    cairo_line_to(cr, r * 0.12, -r * 0.5);
    cairo_curve_to(cr, r * 0.5, -r * 0.45, r * 0.55, r * 0.2, 0, r * 0.5);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  s::setColor(cr, petal);
  cairo_fill(cr);
  s::ellipse(cr, cx, cy, r * 0.18, r * 0.18);
  s::setColor(cr, centre);
  cairo_fill(cr);
}

// The outline starts in the dip between the ears, goes round the left wing and along the scalloped
// lower edge, then returns by the right wing. Both halves are written out, so a change to one side
// needs the same change with the sign of the x offset reversed on the other.
void bat(cairo_t* cr, double cx, double cy, double w, Rgb c) {
  const double h = w * 0.45;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h * 0.35);
  cairo_line_to(cr, cx - w * 0.08, cy - h * 0.6);
  cairo_line_to(cr, cx - w * 0.12, cy - h * 0.2);
  cairo_curve_to(cr, cx - w * 0.3, cy - h * 0.55, cx - w * 0.45, cy - h * 0.5, cx - w * 0.5, cy - h * 0.1);
  cairo_curve_to(cr, cx - w * 0.4, cy, cx - w * 0.35, cy + h * 0.05, cx - w * 0.3, cy + h * 0.3);
  cairo_curve_to(cr, cx - w * 0.22, cy + h * 0.12, cx - w * 0.15, cy + h * 0.15, cx - w * 0.1, cy + h * 0.35);
  cairo_curve_to(cr, cx - w * 0.05, cy + h * 0.2, cx - w * 0.02, cy + h * 0.2, cx, cy + h * 0.45);
  cairo_curve_to(cr, cx + w * 0.02, cy + h * 0.2, cx + w * 0.05, cy + h * 0.2, cx + w * 0.1, cy + h * 0.35);
  cairo_curve_to(cr, cx + w * 0.15, cy + h * 0.15, cx + w * 0.22, cy + h * 0.12, cx + w * 0.3, cy + h * 0.3);
  cairo_curve_to(cr, cx + w * 0.35, cy + h * 0.05, cx + w * 0.4, cy, cx + w * 0.5, cy - h * 0.1);
  cairo_curve_to(cr, cx + w * 0.45, cy - h * 0.5, cx + w * 0.3, cy - h * 0.55, cx + w * 0.12, cy - h * 0.2);
  cairo_line_to(cr, cx + w * 0.08, cy - h * 0.6);
  cairo_close_path(cr);
  s::setColor(cr, c);
  cairo_fill(cr);
}

void cross(cairo_t* cr, double cx, double cy, double h, Rgb c, bool outlined) {
  const double t = h * 0.22;
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - t / 2, cy - h / 2, t, h);
  // The crossbar sits above the middle: for a height of 50 it is 34 wide and reaches from 11 above
  // the centre down to the centre.
  cairo_rectangle(cr, cx - h * 0.34, cy - h * 0.22, h * 0.68, t);
  if (outlined) {
    // Stroked at twice the width under the fill: one outline round both bars.
    s::setOutline(cr, 2 * s::kThinLineWidth);
    cairo_stroke_preserve(cr);
  }
  s::setColor(cr, c);
  // The two bars overlap, and the winding rule fills that overlap where an even-odd rule could
  // leave a hole. The setting stays on the context afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

// The six points span the full height h, centred on cy, and about half of h across.
void bolt(cairo_t* cr, double cx, double cy, double h, Rgb c, bool outlined) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx + h * 0.12, cy - h * 0.5);
  cairo_line_to(cr, cx - h * 0.25, cy + h * 0.05);
  cairo_line_to(cr, cx - h * 0.02, cy + h * 0.05);
  cairo_line_to(cr, cx - h * 0.14, cy + h * 0.5);
  cairo_line_to(cr, cx + h * 0.26, cy - h * 0.08);
  cairo_line_to(cr, cx + h * 0.03, cy - h * 0.08);
  cairo_close_path(cr);
  if (outlined) {
    s::fillAndOutline(cr, c, s::kThinLineWidth);
    return;
  }
  s::setColor(cr, c);
  cairo_fill(cr);
}

void circuit(cairo_t* cr, const s::Shape& shape, s::Area area, Rgb line, Rgb node, double sp) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  int i = 0;
  for (double x = area.x + sp * 0.3; x < area.x + area.w; x += sp, ++i) {
    // A trace running down, stepping sideways once, ending in a node.
    const double y0 = area.y + (i % 3) * sp * 0.7;
    const double y1 = y0 + sp * (1.5 + (i % 2));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    cairo_line_to(cr, x + sp * 0.4, y1 + sp * 0.4);
    cairo_line_to(cr, x + sp * 0.4, area.y + area.h);
    s::setColor(cr, line);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The node is painted after the trace so that it covers the line's upper end. Its radius and
    // the line width stay fixed when the spacing changes.
    cairo_arc(cr, x, y0, 6, 0, 2 * kPi);
    s::setColor(cr, node);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void button(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillThin(cr, c);
  // Cairo joins the two arcs with a line, but the fill closes back along that same line, so it
  // encloses no area and only the two holes show.
  cairo_arc(cr, cx - r * 0.3, cy, r * 0.16, 0, 2 * kPi);
  cairo_arc(cr, cx + r * 0.3, cy, r * 0.16, 0, 2 * kPi);
  s::setColor(cr, s::kOutline);
  cairo_fill(cr);
}

void stud(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillThin(cr, metal);
  s::sparkle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.35, 0.9);
}

// The base lies on cy and the tip hangs 1.8 r below it, so cy is the edge the spike is fixed to
// rather than its middle.
void spike(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx, cy + r * 1.8);
  cairo_line_to(cr, cx + r, cy);
  cairo_close_path(cr);
  fillThin(cr, metal);
  cairo_move_to(cr, cx - r * 0.35, cy + r * 0.2);
  cairo_line_to(cr, cx - r * 0.05, cy + r * 1.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, r * 0.25);
  cairo_stroke(cr);
}

// The widest point is a quarter of r above the centre, and the facet line runs across there
// between the two side corners.
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r * 0.8, cy - r * 0.25);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r * 0.8, cy - r * 0.25);
  cairo_close_path(cr);
  fillThin(cr, c);
  cairo_move_to(cr, cx - r * 0.8, cy - r * 0.25);
  cairo_line_to(cr, cx + r * 0.8, cy - r * 0.25);
  s::detailLine(cr, s::withAlpha(s::darker(c, 0.4), 0.8), 2.5);
  s::sparkle(cr, cx - r * 0.25, cy - r * 0.45, r * 0.22, 0.95);
}

void pearl(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The gradient starts from a small circle up and to the left of the centre, which places the
  // white highlight there and leaves the lilac grey for the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.90, 0.86, 0.92);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  s::setOutline(cr, 3);
  cairo_stroke(cr);
}

void heartCharm(cairo_t* cr, double cx, double cy, double size, Rgb c) {
  cairo_new_path(cr);
  s::heart(cr, cx, cy, size);
  fillThin(cr, c);
  s::sparkle(cr, cx - size * 0.22, cy - size * 0.1, size * 0.1, 0.9);
}

void starCharm(cairo_t* cr, double cx, double cy, double size, Rgb c) {
  cairo_new_path(cr);
  // The size is the full diameter of the star's points: 44 gives an outer radius of 22 and an
  // inner one of 10.
  s::star(cr, cx, cy, size / 2, size / 4.4);
  fillThin(cr, c);
}

void crown(cairo_t* cr, double cx, double baseY, double w, double h, Rgb gold, Rgb jewel) {
  // The crown's outline: a band rising to three points.
  const auto outline = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_line_to(cr, cx - w / 2 - w * 0.04, baseY - h);
    cairo_line_to(cr, cx - w * 0.25, baseY - h * 0.55);
    cairo_line_to(cr, cx, baseY - h * 1.15);
    cairo_line_to(cr, cx + w * 0.25, baseY - h * 0.55);
    cairo_line_to(cr, cx + w / 2 + w * 0.04, baseY - h);
    cairo_line_to(cr, cx + w / 2, baseY);
    cairo_close_path(cr);
  };
  outline();
  // Polished metal: lighter towards the top, a shade down the right-hand side
  // and a bright streak on the left, so silver reads as metal, not as cloth.
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, baseY - h * 1.15, 0, baseY);
  const Rgb top = s::lighter(gold, 0.45), bottom = s::darker(gold, 0.06);
  cairo_pattern_add_color_stop_rgba(shine, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(shine, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_rectangle(cr, cx + w * 0.18, baseY - h * 1.3, w, h * 1.4);
  s::setColor(cr, s::withAlpha(s::darker(gold, 0.2), 0.55));
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.4, baseY - h * 0.4);
  cairo_line_to(cr, cx - w * 0.42, baseY - h * 0.85);
  s::detailLine(cr, s::withAlpha(s::kWhite, 0.85), 6);
  cairo_restore(cr);
  // The stroke waits until the clip has been lifted; inside it, the outer half of the line would
  // be cut away.
  outline();
  s::setOutline(cr, s::kThinLineWidth + 1);
  cairo_stroke(cr);
  // Band, gem and pearls follow the outline so they cover it. At a height of 50 the band is 14
  // tall and the gem reaches from 15 to 35 above the base, just clear of it.
  cairo_rectangle(cr, cx - w / 2, baseY - h * 0.28, w, h * 0.28);
  fillThin(cr, s::darker(gold, 0.12));
  gem(cr, cx, baseY - h * 0.5, h * 0.2, jewel);
  pearl(cr, cx - w / 2 - w * 0.04, baseY - h, h * 0.09);
  pearl(cr, cx + w / 2 + w * 0.04, baseY - h, h * 0.09);
  pearl(cr, cx, baseY - h * 1.15, h * 0.1);
}

void bell(cairo_t* cr, double cx, double cy, double r, Rgb gold) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillThin(cr, gold);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  s::detailLine(cr, 3);
  cairo_arc(cr, cx, cy + r * 0.45, r * 0.2, 0, 2 * kPi);
  s::setColor(cr, s::kOutline);
  cairo_fill(cr);
  s::sparkle(cr, cx - r * 0.4, cy - r * 0.45, r * 0.22, 0.9);
}

void moon(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  // The first arc goes round the left side of the full circle; the second runs backwards along a
  // smaller circle set to the right, which cuts out the hollow. The crescent therefore opens to
  // the right.
  cairo_arc(cr, cx, cy, r, 0.35 * kPi, 1.65 * kPi);
  cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.1, r * 0.78, 1.5 * kPi, 0.55 * kPi);
  cairo_close_path(cr);
  fillThin(cr, c);
}

void skull(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  // The arc covers the top 234 degrees of the head, and the straight lines below narrow to a jaw
  // as wide as r.
  cairo_arc(cr, cx, cy, r, kPi * 0.85, kPi * 2.15);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 0.95);
  cairo_line_to(cr, cx - r * 0.5, cy + r * 0.95);
  cairo_close_path(cr);
  fillThin(cr, c);
  s::ellipse(cr, cx - r * 0.38, cy + r * 0.05, r * 0.22, r * 0.26);
  s::ellipse(cr, cx + r * 0.38, cy + r * 0.05, r * 0.22, r * 0.26);
  s::setColor(cr, s::kOutline);
  cairo_fill(cr);
}

// The stalks meet at one point above the fruit and are drawn first, so the cherries hide their
// lower ends. The fruits stand 0.3 r apart, leaving a gap between them.
void cherries(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.8, cy);
  cairo_curve_to(cr, cx - r * 0.6, cy - r * 1.2, cx, cy - r * 1.6, cx + r * 0.2, cy - r * 2);
  cairo_move_to(cr, cx + r * 0.8, cy);
  cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.2, cx + r * 0.3, cy - r * 1.6, cx + r * 0.2, cy - r * 2);
  s::detailLine(cr, s::hex(0x5f8a4a), 4);
  for (double dx : {-0.8, 0.8}) {
    cairo_arc(cr, cx + dx * r, cy + r * 0.3, r * 0.65, 0, 2 * kPi);
    fillThin(cr, s::hex(0xe8435f));
    s::sparkle(cr, cx + dx * r - r * 0.2, cy + r * 0.1, r * 0.16, 0.9);
  }
}

void strawberry(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + r);
  cairo_curve_to(cr, cx - r * 1.1, cy + r * 0.2, cx - r, cy - r * 0.7, cx, cy - r * 0.6);
  cairo_curve_to(cr, cx + r, cy - r * 0.7, cx + r * 1.1, cy + r * 0.2, cx, cy + r);
  fillThin(cr, s::hex(0xf0506e));
  for (int i = 0; i < 5; ++i) {
    // Integer division and remainder lay the seeds out in rows of three: numbers 0 to 2 fill the
    // upper row, and 3 and 4 take the left and middle places below.
    cairo_arc(cr, cx + (i % 3 - 1) * r * 0.4, cy - r * 0.1 + (i / 3) * r * 0.45, r * 0.07, 0, 2 * kPi);
    s::setColor(cr, s::hex(0xfff1a8));
    cairo_fill(cr);
  }
  s::flower(cr, cx, cy - r * 0.62, r * 0.4, 5);
  fillThin(cr, s::hex(0x7cc46a));
}

void zipper(cairo_t* cr, double x, double y0, double y1, Rgb metal) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  s::detailLine(cr, 3);
  // Teeth begin 6 below the top and repeat every 12, so a zip 60 long has five. The slider is
  // drawn afterwards and covers the ones beneath it.
  for (double y = y0 + 6; y < y1; y += 12) {
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
  }
  s::detailLine(cr, s::darker(metal, 0.2), 3);
  s::roundedRect(cr, x - 7, y0 + 4, 14, 24, 4);
  fillThin(cr, metal);
}

void lacing(cairo_t* cr, double x, double y0, double y1, double w, Rgb cord) {
  // Rows are about 26 tall, with at least two, and the step is then stretched to end exactly at
  // y1. A length of 100 gives 3 rows of 33.3, and a length of 40 gives 2 rows of 20. The w given
  // is half the width of the lacing.
  const int rows = std::max(2, static_cast<int>((y1 - y0) / 26));
  const double step = (y1 - y0) / rows;
  cairo_new_path(cr);
  for (int i = 0; i < rows; ++i) {
    const double y = y0 + i * step;
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x + w, y + step);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x - w, y + step);
  }
  s::detailLine(cr, cord, 4.5);
  // There is one more pair of eyelets than rows, and they are painted over the cord so its ends
  // are hidden.
  for (int i = 0; i <= rows; ++i) {
    const double y = y0 + i * step;
    for (double dx : {-w, w}) {
      cairo_arc(cr, x + dx, y, 4, 0, 2 * kPi);
      s::setColor(cr, s::kOutline);
      cairo_fill(cr);
    }
  }
}

void studRow(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double r, Rgb metal) {
  for (int i = 0; i < count; ++i) {
    // A single stud goes in the middle, which also avoids dividing by zero. Otherwise both ends
    // get one: five studs from 0 to 100 land at 0, 25, 50, 75 and 100. A count of zero draws
    // nothing.
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    stud(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, metal);
  }
}

void stitches(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
  // The dash pattern is part of the saved state, so the restore stops it from breaking up lines
  // drawn later.
  cairo_save(cr);
  const double dash[] = {9, 7};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  s::detailLine(cr, c, 3);
  cairo_restore(cr);
}

// Strokes the current path three times from widest to narrowest, so each pass leaves the edges of
// the one before visible. A width of 8 gives a faint halo of 24, a solid line of 8 and a pale core
// of 2.8. The last stroke uses up the path, and cairo_restore does not bring it back.
void neon(cairo_t* cr, Rgb glow, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  s::setColor(cr, s::withAlpha(glow, 0.28));
  cairo_set_line_width(cr, width * 3);
  cairo_stroke_preserve(cr);
  s::setColor(cr, glow);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  s::setColor(cr, s::withAlpha(s::lighter(glow, 0.7), 0.9));
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace artgen::clothes
