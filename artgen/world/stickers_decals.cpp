// Drawings of the decal and extra stickers (100-unit square, like the glyphs).
#include <cmath>

#include "core/random.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/stickers.h"

namespace artgen::world {
namespace {

// Draws the decal and extra stickers with cairo paths, each painted from back to front so that
// later shapes hide the joins and loose ends of earlier ones. Small face helpers are shared
// between drawings, and the table at the end is the one way in from outside. The drawings leave
// colours, line widths, caps and joins changed on the context; drawSticker's save and restore
// around the call keeps that from leaking.
constexpr double L = kGlyphLine;

// Here w is half the mouth's width. The control points sit 0.8 w down, so the curve itself dips
// 0.6 w: 2.4 units for w = 4.
void smile(cairo_t* cr, double cx, double cy, double w) {
  cairo_move_to(cr, cx - w, cy);
  cairo_curve_to(cr, cx - w * 0.5, cy + w * 0.8, cx + w * 0.5, cy + w * 0.8, cx + w, cy);
  strokeOutline(cr, 3);
}

// The gap is measured from the centre to one eye: 9 around x = 50 puts the eyes at 41 and 59 and
// the cheeks, 7 further out, at 34 and 66.
void cuteFace(cairo_t* cr, double cx, double cy, double gap) {
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, cx + s * gap, cy, 3.2, 4.2);
    fillOnly(cr, outlineColor());
    // The offset of -1 is not mirrored by s, so both eyes catch the light on the same side.
    circlePath(cr, cx + s * gap - 1, cy - 1.5, 1.2);
    fillOnly(cr, ui::white);
    ellipsePath(cr, cx + s * (gap + 7), cy + 7, 4.5, 2.8);
    fillOnly(cr, ui::pink, 0.85);
  }
  smile(cr, cx, cy + 6, 4);
}

void rainbow(cairo_t* cr) {
  const Rgb bands[] = {ui::coral, ui::peach, ui::lemon, ui::mint, ui::sky, ui::lilac};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Radii shrink by 5.5 (40, 34.5 ... 12.5) under a stroke of 6, so neighbouring bands overlap
    // by half a unit and no gap shows. With y pointing down, the angles from pi to 2 pi trace the
    // upper half.
    cairo_arc(cr, 50, 70, 40 - i * 5.5, M_PI, 2 * M_PI);
    setColor(cr, bands[i]);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 50, 70, 43, M_PI, 2 * M_PI);
  // Running the inner arc backwards makes one closed ring, so a single stroke outlines the arch
  // and both its feet. The outer radius 43 is the first band's 40 plus half its stroke.
  cairo_arc_negative(cr, 50, 70, 10.5, 2 * M_PI, M_PI);
  cairo_close_path(cr);
  strokeOutline(cr, L);
  for (double x : {16.0, 84.0}) {
    circlePath(cr, x - 7, 74, 9);
    circlePath(cr, x + 5, 72, 11);
    circlePath(cr, x, 66, 9);
    fillOutline(cr, ui::white, L);
    // The same circles once more without an outline: this covers the lines where they cross inside
    // the cloud and leaves the outer contour.
    circlePath(cr, x - 7, 74, 9);
    circlePath(cr, x + 5, 72, 11);
    circlePath(cr, x, 66, 9);
    fillOnly(cr, ui::white);
  }
}

void cloudFace(cairo_t* cr) {
  auto path = [&] {
    circlePath(cr, 30, 58, 18);
    circlePath(cr, 50, 44, 24);
    circlePath(cr, 72, 56, 18);
    roundedRect(cr, 20, 52, 62, 24, 12);
  };
  path();
  setColor(cr, outlineColor());
  // Half of a centred stroke falls inside the shape. Stroking at twice L and then filling over it
  // leaves a contour L wide outside and no lines between the overlapping parts. The stroke
  // consumes the path, hence the second path() call.
  cairo_set_line_width(cr, 2 * L);
  cairo_stroke(cr);
  path();
  fillOnly(cr, ui::white);
  cuteFace(cr, 50, 56, 9);
  ellipsePath(cr, 40, 34, 6, 3.5);
  fillOnly(cr, lighter(ui::sky, 0.7));
}

void moon(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 50, 50, 36, M_PI * 0.35, M_PI * 1.65);
  // The second circle, shifted right and up, bites the crescent out of the first. The arcs do not
  // end on the same points; cairo joins them with short straight lines, which form the tips.
  cairo_arc_negative(cr, 64, 42, 28, M_PI * 1.45, M_PI * 0.62);
  cairo_close_path(cr);
  fillOutline(cr, ui::lemon, L);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 32 + s * 6, 52);
    cairo_curve_to(cr, 32 + s * 6 - 3, 56, 32 + s * 6 + 3, 56, 32 + s * 6 + 3, 52);
  }
  strokeOutline(cr, 2.5);
  ellipsePath(cr, 28, 60, 4, 2.5);
  fillOnly(cr, ui::pink);
  twinklePath(cr, 78, 70, 8);
  fillOutline(cr, ui::lemon, 2.5);
  twinklePath(cr, 70, 20, 5);
  fillOutline(cr, ui::white, 2);
}

void sun(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    double a = i * M_PI / 5;
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, a);
    cairo_move_to(cr, -7, -30);
    cairo_line_to(cr, 0, -46);
    cairo_line_to(cr, 7, -30);
    cairo_close_path(cr);
    // Restoring drops the rotation but keeps the path, as the path is not part of cairo's saved
    // state. The ten rays, 36 degrees apart, thus collect into one path and are painted together.
    cairo_restore(cr);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::peach, L);
  circlePath(cr, 50, 50, 30);
  gradientOutline(cr, hex(0xfff1a8), ui::lemon, 20, 80, L);
  cuteFace(cr, 50, 50, 9);
}

void strawberry(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 88);
  cairo_curve_to(cr, 20, 70, 14, 34, 36, 28);
  cairo_curve_to(cr, 44, 26, 56, 26, 64, 28);
  cairo_curve_to(cr, 86, 34, 80, 70, 50, 88);
  cairo_close_path(cr);
  gradientOutline(cr, hex(0xff8fa3), hex(0xf0506e), 26, 88, L);
  Rng rng("strawberry seeds");
  for (int i = 0; i < 11; ++i) {
    // Two separate initialisers fix the order, x before y; as arguments of one call it would be up
    // to the compiler. An extra draw here would shift the seeds that follow.
    double x = rng.range(32, 68), y = rng.range(40, 74);
    ellipsePath(cr, x, y, 1.6, 2.6);
    fillOnly(cr, ui::lemon);
  }
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 28);
    // The five leaves fan out evenly around the vertical: -1.1, -0.55, 0, 0.55 and 1.1 radians.
    cairo_rotate(cr, (i - 2) * 0.55);
    ellipsePath(cr, 0, -8, 5, 10);
    cairo_restore(cr);
  }
  fillOutline(cr, hex(0x8fdc8a), 3);
  ellipsePath(cr, 38, 42, 5, 3);
  fillOnly(cr, ui::white, 0.7);
}

void butterfly(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 20, 36, 20, 18);
    fillOutline(cr, ui::lilac, L);
    ellipsePath(cr, 50 + s * 16, 66, 14, 14);
    fillOutline(cr, ui::pink, L);
    circlePath(cr, 50 + s * 22, 34, 7);
    fillOnly(cr, ui::white, 0.8);
    circlePath(cr, 50 + s * 16, 66, 5);
    fillOnly(cr, ui::lemon);
    cairo_move_to(cr, 50, 28);
    cairo_curve_to(cr, 50 + s * 4, 18, 50 + s * 10, 14, 50 + s * 14, 12);
    strokeOutline(cr, 2.5);
  }
  // The body goes last to cover the middle, where the upper wings touch at x = 50 and the feelers
  // start.
  ellipsePath(cr, 50, 50, 5, 24);
  fillOutline(cr, hex(0x7d5a9c), L);
}

void balloon(cairo_t* cr) {
  // The string comes first, so the knot painted later hides its upper end.
  cairo_move_to(cr, 50, 74);
  cairo_curve_to(cr, 44, 82, 58, 88, 50, 98);
  strokeOutline(cr, 2.5);
  ellipsePath(cr, 50, 40, 26, 32);
  gradientOutline(cr, lighter(ui::pink, 0.3), ui::pinkDeep, 8, 72, L);
  cairo_move_to(cr, 46, 76);
  cairo_line_to(cr, 54, 76);
  cairo_line_to(cr, 50, 70);
  cairo_close_path(cr);
  fillOutline(cr, ui::pinkDeep, 3);
  ellipsePath(cr, 40, 26, 6, 9);
  fillOnly(cr, ui::white, 0.7);
}

void balloonBunch(cairo_t* cr) {
  const Rgb colours[] = {ui::sky, ui::lemon, ui::mint, ui::lilac};
  const double pos[4][2] = {{30, 36}, {70, 34}, {50, 22}, {50, 48}};
  for (int i = 0; i < 4; ++i) {
    // Strings start 16 below a balloon's centre while its half-height is 18, so the balloons
    // painted next cover the ends. The heart at the bottom covers the point where they meet.
    cairo_move_to(cr, pos[i][0], pos[i][1] + 16);
    cairo_line_to(cr, 50, 92);
  }
  strokeOutline(cr, 2);
  for (int i = 0; i < 4; ++i) {
    ellipsePath(cr, pos[i][0], pos[i][1], 15, 18);
    gradientOutline(cr, lighter(colours[i], 0.35), colours[i], pos[i][1] - 18, pos[i][1] + 18, L);
    ellipsePath(cr, pos[i][0] - 5, pos[i][1] - 7, 3.5, 5);
    fillOnly(cr, ui::white, 0.7);
  }
  heartPath(cr, 50, 88, 12);
  fillOutline(cr, ui::pinkDeep, 3);
}

void teddy(cairo_t* cr) {
  const Rgb fur = hex(0xe0b48a);
  for (double s : {-1.0, 1.0}) {
    circlePath(cr, 50 + s * 22, 18, 10);
    fillOutline(cr, fur, L);
    circlePath(cr, 50 + s * 22, 18, 5);
    fillOnly(cr, ui::pink);
  }
  ellipsePath(cr, 50, 72, 26, 22);
  fillOutline(cr, fur, L);
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 28, 66, 9, 12);
    fillOutline(cr, fur, L);
    ellipsePath(cr, 50 + s * 16, 90, 11, 8);
    fillOutline(cr, fur, L);
  }
  ellipsePath(cr, 50, 74, 14, 12);
  fillOnly(cr, lighter(fur, 0.4));
  // The head follows ears, body and arms because it overlaps them; the bow at the end sits across
  // the seam between head and body.
  circlePath(cr, 50, 36, 24);
  fillOutline(cr, fur, L);
  ellipsePath(cr, 50, 44, 10, 8);
  fillOutline(cr, lighter(fur, 0.45), 3);
  ellipsePath(cr, 50, 41, 3.5, 2.5);
  fillOnly(cr, outlineColor());
  for (double s : {-1.0, 1.0}) {
    circlePath(cr, 50 + s * 10, 32, 3);
    fillOnly(cr, outlineColor());
  }
  ribbonTie(cr, 50, 56, 12, ui::sky);
}

void bouquet(cairo_t* cr) {
  const Rgb petals[] = {ui::pink, ui::lemon, ui::lilac, ui::coral, ui::sky};
  const double pos[5][2] = {{36, 34}, {60, 28}, {48, 18}, {70, 46}, {30, 52}};
  for (auto& p : pos) {
    cairo_move_to(cr, p[0], p[1]);
    // All stems run to (50, 76), behind the paper wrap that is painted later from y = 60 down.
    cairo_line_to(cr, 50, 76);
  }
  setColor(cr, hex(0x7fcf8a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Each flower: the petals' outline as one silhouette, then the petals, then the heart.
  for (int i = 0; i < 5; ++i) {
    auto petalsPath = [&] {
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5 - M_PI / 2;
        // Petal radius equals the distance from the flower's centre, so the five circles meet
        // there without a hole. The first angle, minus a quarter turn, points a petal straight up.
        circlePath(cr, pos[i][0] + 6.5 * std::cos(a), pos[i][1] + 6.5 * std::sin(a), 6.5);
      }
    };
    petalsPath();
    setColor(cr, outlineColor());
    cairo_set_line_width(cr, 2 * 3.5);
    cairo_stroke(cr);
    petalsPath();
    fillOnly(cr, petals[i]);
    circlePath(cr, pos[i][0], pos[i][1], 4);
    fillOutline(cr, ui::white, 2.5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 60);
  cairo_line_to(cr, 70, 60);
  cairo_line_to(cr, 56, 94);
  cairo_line_to(cr, 44, 94);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xfff0f6), L);
  ribbonTie(cr, 50, 72, 12, ui::pinkDeep);
}

void confetti(cairo_t* cr) {
  Rng rng("confetti");
  const Rgb colours[] = {ui::pink, ui::lemon, ui::mint, ui::sky, ui::lilac, ui::coral};
  for (int i = 0; i < 18; ++i) {
    double x = rng.range(14, 86), y = rng.range(14, 86), a = rng.range(0, M_PI);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    switch (i % 3) {
      case 0: roundedRect(cr, -6, -3, 12, 6, 2); break;
      case 1: circlePath(cr, 0, 0, 4); break;
      default: starPath(cr, 0, 0, 6, 3, 5); break;
    }
    cairo_restore(cr);
    // Shape repeats every 3 pieces and colour every 6, so a colour keeps its shape: pink and sky
    // are bars, lemon and lilac dots, mint and coral stars. Eighteen pieces give three of each
    // colour.
    fillOutline(cr, colours[i % 6], 2);
  }
}

void sparkleCluster(cairo_t* cr) {
  twinklePath(cr, 44, 48, 30);
  // The gradient's ends follow the shape: centre 48 with a reach of 30 gives 18 to 78. Move them
  // together.
  gradientOutline(cr, ui::white, ui::lemon, 18, 78, L);
  twinklePath(cr, 78, 24, 13);
  fillOutline(cr, ui::pink, 3);
  twinklePath(cr, 76, 76, 10);
  fillOutline(cr, ui::sky, 3);
  circlePath(cr, 18, 20, 4);
  fillOutline(cr, ui::lilac, 2.5);
}

void heartsBurst(cairo_t* cr) {
  heartPath(cr, 46, 54, 50);
  gradientOutline(cr, lighter(ui::pink, 0.3), ui::pinkDeep, 30, 78, L);
  heartPath(cr, 80, 26, 20);
  fillOutline(cr, ui::pink, 3);
  heartPath(cr, 20, 24, 16);
  fillOutline(cr, ui::lilac, 3);
  heartPath(cr, 82, 74, 14);
  fillOutline(cr, ui::coral, 3);
  ellipsePath(cr, 34, 44, 6, 4);
  fillOnly(cr, ui::white, 0.7);
}

void shootingStar(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 62 - i * 2, 40 + i * 8);
    cairo_line_to(cr, 12, 78 + i * 6 - 10);
  }
  setColor(cr, outlineColor());
  // Ink for all three streaks goes down before any colour. At the tail they are 6 apart but 7
  // wide, so inking one by one would draw dark lines across the neighbour. The round cap set here
  // also holds for the coloured pass.
  cairo_set_line_width(cr, 7 + 2 * L);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const Rgb trail[] = {ui::pink, ui::lemon, ui::sky};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 62 - i * 2, 40 + i * 8);
    cairo_line_to(cr, 12, 78 + i * 6 - 10);
    setColor(cr, trail[i]);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }
  starPath(cr, 66, 40, 26, 12, 5, 0.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  gradientOutline(cr, hex(0xfff4a8), ui::gold, 14, 66, L);
  cuteFace(cr, 66, 42, 6);
}

void musicNotes(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, -10, 6);
  // Scaled and shifted, the borrowed drawing spans -10 to 70 across, its midpoint (50, 50) landing
  // at (30, 46), which leaves the right side for the second note.
  cairo_scale(cr, 0.8, 0.8);
  glyph("note")(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 76, 60);
  cairo_line_to(cr, 76, 26);
  band(cr, 5, ui::lilac);
  cairo_move_to(cr, 76, 26);
  cairo_curve_to(cr, 84, 30, 90, 34, 88, 44);
  band(cr, 5, ui::lilac);
  ellipsePath(cr, 70, 62, 9, 7);
  fillOutline(cr, ui::lilac, L);
}

void exclamation(cairo_t* cr) {
  starPath(cr, 50, 50, 46, 32, 12);
  // Cairo's default mitre join would stretch the star's sharp points outwards; round joins keep
  // them close to the radius of 46.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutline(cr, ui::lemon, L);
  cairo_move_to(cr, 50, 28);
  cairo_line_to(cr, 50, 54);
  band(cr, 10, ui::pinkDeep);
  circlePath(cr, 50, 68, 6);
  fillOutline(cr, ui::pinkDeep, 3);
}

void bunny(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 12, 24, 8, 20);
    fillOutline(cr, ui::white, L);
    ellipsePath(cr, 50 + s * 12, 26, 4, 13);
    fillOnly(cr, ui::pink);
  }
  ellipsePath(cr, 50, 74, 26, 20);
  fillOutline(cr, ui::white, L);
  // The head hides the lower ends of the ears (they reach y = 44, the head starts at 32) and the
  // top of the body, so the face must come after it.
  ellipsePath(cr, 50, 52, 24, 20);
  fillOutline(cr, ui::white, L);
  cuteFace(cr, 50, 52, 8);
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, 50 + s * 12, 92, 9, 5);
    fillOutline(cr, ui::white, 3);
  }
  circlePath(cr, 74, 80, 7);
  fillOutline(cr, ui::white, 3);
}

void lips(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 50);
  cairo_curve_to(cr, 26, 30, 40, 30, 50, 40);
  cairo_curve_to(cr, 60, 30, 74, 30, 86, 50);
  // The lower lip's control points lie at 76, but the curve only gets three quarters of the way
  // there, to 69.5.
  cairo_curve_to(cr, 72, 76, 28, 76, 14, 50);
  cairo_close_path(cr);
  gradientOutline(cr, hex(0xff7fa8), hex(0xe04a7a), 30, 76, L);
  cairo_move_to(cr, 18, 50);
  cairo_curve_to(cr, 40, 56, 60, 56, 82, 50);
  strokeOutline(cr, 3);
  ellipsePath(cr, 36, 62, 8, 3);
  fillOnly(cr, ui::white, 0.6);
}

}  // namespace

// The drawings are local to this file, so a new one needs a row here to be found by name.
// stickerFamilies() refers to these keys as plain strings; rename them in both places.
const std::vector<GlyphEntry>& decalGlyphs() {
  static const std::vector<GlyphEntry> table = {
      {"rainbow", rainbow}, {"cloudFace", cloudFace}, {"moon", moon}, {"sun", sun},
      {"strawberry", strawberry}, {"butterfly", butterfly}, {"balloon", balloon},
      {"balloonBunch", balloonBunch}, {"teddy", teddy}, {"bouquet", bouquet},
      {"confetti", confetti}, {"sparkleCluster", sparkleCluster}, {"heartsBurst", heartsBurst},
      {"shootingStar", shootingStar}, {"musicNotes", musicNotes}, {"exclamation", exclamation},
      {"bunny", bunny}, {"lips", lips},
  };
  return table;
}

}  // namespace artgen::world
