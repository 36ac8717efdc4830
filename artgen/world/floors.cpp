// Floors "Sprites/piso/piso_n" and their panel sheet "Sprites/piso/piso", and the
// text-sticker boxes "Sprites/texto/texto_n" with their sheet "Sprites/texto/texto".
// A floor shares the background's full-canvas box and covers its lower part, so
// it lines up with any background; the trim keeps only the drawn part.
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "core/random.h"
#include "world/backgrounds.h"
#include "world/floors.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/scenery.h"
#include "world/thumbnails.h"

namespace artgen::world {
namespace {

// Floor drawings work in canvas units with y growing downwards, filling the band from kHorizon to
// H. L is the line width handed to their outlines, and moving kHorizon shifts the whole set, apart
// from positions written as plain numbers such as the carpet's rug at y 1700 and the tatami seams.
constexpr double W = kCanvasWidth, H = kCanvasHeight, kHorizon = 1300, L = 6;

// The floor's soft top edge: a shadow line where it meets the wall.
void edge(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kHorizon, 0, kHorizon + 60);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.29, 0.18, 0.27, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.29, 0.18, 0.27, 0);
  cairo_rectangle(cr, 0, kHorizon, W, 60);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void planks(cairo_t* cr) {
  woodFloor(cr, W, kHorizon, H, hex(0xe8bc8c), L);
  edge(cr);
}

void checker(cairo_t* cr) {
  tileFloor(cr, W, kHorizon, H, hex(0xffe0ec), hex(0xffffff), 6, L);
  edge(cr);
}

void carpet(cairo_t* cr) {
  cairo_rectangle(cr, 0, kHorizon, W, H - kHorizon);
  fillOnly(cr, hex(0xd9c8ff));
  Rng rng("carpet");
  for (double y = kHorizon + 40; y < H; y += 70)
    for (double x = std::fmod(y, 140) / 2; x < W; x += 110) {
      // Hearts grow towards the viewer, from 19.6 in the first row by 2.8 more for each row below.
      double s = 18 + (y - kHorizon) * 0.04;
      heartPath(cr, x + rng.range(-6, 6), y, s);
      fillOnly(cr, hex(0xffffff), 0.5);
    }
  ellipsePath(cr, W / 2, 1700, 420, 130);
  fillOutline(cr, hex(0xffc6dc), L);
  ellipsePath(cr, W / 2, 1700, 330, 96);
  dashedStroke(cr, ui::white, 10, 22, 18, 0.8);
  edge(cr);
}

// Blades, flowers and the horizon line are painted in that order, so flowers always stand over
// grass. A green line takes the place of the edge() shadow here.
void meadow(cairo_t* cr) {
  verticalGradient(cr, 0, kHorizon, W, H - kHorizon, {hex(0xa8e6b4), hex(0x86d49a)});
  Rng rng("meadow");
  for (int i = 0; i < 160; ++i) {
    // One random stream serves blades and flowers, x drawn before y. Changing the number of blades
    // or adding a draw therefore moves all the flowers too.
    double x = rng.range(0, W), y = rng.range(kHorizon + 10, H);
    double h = 10 + (y - kHorizon) * 0.05;
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x, y - h);
    cairo_line_to(cr, x + 4, y);
    setColor(cr, hex(0x6fc487), 0.8);
    cairo_fill(cr);
  }
  const Rgb petals[] = {ui::white, ui::pink, ui::lemon, ui::lilac};
  for (int i = 0; i < 40; ++i) {
    double x = rng.range(20, W - 20), y = rng.range(kHorizon + 30, H - 20);
    // Nearer flowers are larger: at y 1500 the radius is 5 + 200 * 0.018 = 8.6. Petal centres lie
    // r from the middle with radius 0.8 r, which leaves a small hole that the gold centre of 0.5 r
    // covers.
    double r = 5 + (y - kHorizon) * 0.018;
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5;
      circlePath(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8);
    }
    fillOnly(cr, petals[i % 4]);
    circlePath(cr, x, y, r * 0.5);
    fillOnly(cr, ui::gold);
  }
  cairo_move_to(cr, 0, kHorizon);
  cairo_line_to(cr, W, kHorizon);
  setColor(cr, hex(0x5fae74));
  cairo_set_line_width(cr, L);
  cairo_stroke(cr);
}

void sand(cairo_t* cr) {
  verticalGradient(cr, 0, kHorizon, W, H - kHorizon, {hex(0xffe9c2), hex(0xf7d59c)});
  Rng rng("sand");
  for (int i = 0; i < 300; ++i) {
    circlePath(cr, rng.range(0, W), rng.range(kHorizon, H), rng.range(1.5, 3.5));
    fillOnly(cr, hex(0xe2b877), 0.6);
  }
  for (int i = 0; i < 6; ++i) {
    double x = rng.range(80, W - 80), y = rng.range(kHorizon + 80, H - 60), s = 26 + (y - kHorizon) * 0.04;
    // Odd turns draw a star and even ones a shell, three of each. Only the star takes an extra
    // random number, so swapping the branches would also shift the places of later items.
    if (i % 2) {
      starPath(cr, x, y, s, s * 0.45, 5, rng.range(0, 1));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      fillOutline(cr, hex(0xffa58a), 4);
    } else {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + s * 0.6);
      cairo_curve_to(cr, x - s * 1.3, y, x - s * 0.8, y - s, x, y - s * 0.9);
      cairo_curve_to(cr, x + s * 0.8, y - s, x + s * 1.3, y, x, y + s * 0.6);
      cairo_close_path(cr);
      fillOutline(cr, hex(0xffd6e4), 4);
      // Five ribs fan out from one point near the shell's base, with tops from 0.6 s left to 0.6 s
      // right of its middle. They are gathered in one path and stroked together.
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, x, y + s * 0.5);
        cairo_line_to(cr, x + k * s * 0.3, y - s * 0.7);
      }
      strokeOutline(cr, 2.5);
    }
  }
  edge(cr);
}

void castleStone(cairo_t* cr) {
  tileFloor(cr, W, kHorizon, H, hex(0xf3e9ff), hex(0xe4d6f5), 5, L);
  // A royal runner down the middle.
  cairo_new_path(cr);
  cairo_move_to(cr, W / 2 - 90, kHorizon);
  cairo_line_to(cr, W / 2 + 90, kHorizon);
  cairo_line_to(cr, W / 2 + 240, H);
  cairo_line_to(cr, W / 2 - 240, H);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xe0527a), L);
  // The gold lines follow the runner's slant and widen their margin with it: 20 units inside its
  // side at the horizon (70 against 90) and 40 at the bottom (200 against 240).
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, W / 2 + s * 70, kHorizon);
    cairo_line_to(cr, W / 2 + s * 200, H);
  }
  setColor(cr, ui::gold);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  edge(cr);
}

void neonGrid(cairo_t* cr) {
  verticalGradient(cr, 0, kHorizon, W, H - kHorizon, {hex(0x2b1f4a), hex(0x120d26)});
  // The vanishing point lies 400 units above the horizon. Each line is aimed at it from its foot
  // at y = H but starts only at kHorizon, where t gives the share of its sideways distance that
  // remains.
  double vx = W / 2, vy = kHorizon - 400;
  for (int i = -12; i <= 12; ++i) {
    double xb = W / 2 + i * 120;
    double t = (kHorizon - vy) / (H - vy);
    cairo_move_to(cr, vx + (xb - vx) * t, kHorizon);
    cairo_line_to(cr, xb, H);
  }
  for (int k = 0; k < 9; ++k) {
    // Squaring t packs the cross lines near the horizon: k = 4 lands at a quarter of the depth,
    // not half. Gaps grow from 1/64 of the depth to 15/64, and k = 8 falls exactly on H.
    double t = k / 8.0, y = kHorizon + (H - kHorizon) * t * t;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
  }
  setColor(cr, hex(0xff3fa6), 0.35);
  cairo_set_line_width(cr, 14);
  // The path is kept so that the thin bright line runs along the middle of the wide faint one. A
  // plain stroke would clear it and leave nothing for the second pass.
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xff7fc8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, kHorizon);
  cairo_line_to(cr, W, kHorizon);
  setColor(cr, hex(0x27e3f0));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

void clouds(cairo_t* cr) {
  verticalGradient(cr, 0, kHorizon, W, H - kHorizon, {hex(0xe8f2ff), hex(0xfff0f8)});
  Rng rng("cloud floor");
  for (int row = 0; row < 4; ++row) {
    // Rows are painted from back to front, so nearer clouds overlap farther ones. Size goes 70,
    // 100, 130, 160 and the step follows it at 2.1 times, while the shifted start keeps the rows
    // from lining up.
    double y = kHorizon + 40 + row * 130, s = 70 + row * 30;
    for (double x = -40 + row * 50; x < W + 100; x += s * 2.1) cloud(cr, x, y, s);
  }
  Rng twinkles("cloud twinkles");
  starField(cr, twinkles, 0, kHorizon, W, H - kHorizon, 14, 18);
}

void tatami(cairo_t* cr) {
  cairo_rectangle(cr, 0, kHorizon, W, H - kHorizon);
  fillOnly(cr, hex(0xdfe3a6));
  double vx = W / 2, vy = kHorizon - 700;
  // Gives the x at height y of a seam that ends at xb on the bottom edge: y = H returns xb itself,
  // and y = vy would return vx, where all the seams meet.
  auto xAt = [&](double xb, double y) { return vx + (xb - vx) * (y - vy) / (H - vy); };
  for (int i = -4; i <= 4; ++i) {
    double xb = W / 2 + i * 300;
    cairo_move_to(cr, xAt(xb, kHorizon), kHorizon);
    cairo_line_to(cr, xb, H);
  }
  for (double y : {1440.0, 1650.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
  }
  setColor(cr, hex(0x4f6e4a));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // The straw lines come after the dark seams and cross them at 60% opacity. They need their own
  // path and stroke because colour and width differ.
  for (double y = kHorizon + 14; y < H; y += 14) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
  }
  setColor(cr, hex(0xc9cd8a), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  edge(cr);
}

void starGlass(cairo_t* cr) {
  verticalGradient(cr, 0, kHorizon, W, H - kHorizon, {hex(0x6a4f9a), hex(0x3a2e66)});
  Rng rng("star glass");
  starField(cr, rng, 0, kHorizon, W, H - kHorizon, 60, 16);
  tileFloor(cr, W, kHorizon, H, hex(0xffffff), hex(0xffffff), 4, 0.01);
  // This veil lets a quarter of what lies beneath show through. The second star field must come
  // after it to keep its full strength.
  cairo_rectangle(cr, 0, kHorizon, W, H - kHorizon);
  setColor(cr, hex(0x6a4f9a), 0.75);
  cairo_fill(cr);
  starField(cr, rng, 0, kHorizon, W, H - kHorizon, 40, 22);
  edge(cr);
}

// A drawing's place in the list is its number in the picture name: planks is piso_0 and starGlass
// piso_9. Add new floors at the end, since inserting or reordering gives existing names another
// picture.
const std::vector<SceneDraw>& floorDrawings() {
  static const std::vector<SceneDraw> list = {planks, checker, carpet,  meadow,   sand,
                                              castleStone, neonGrid, clouds, tatami, starGlass};
  return list;
}

// ---- Text boxes (600 x 300 units) ----
constexpr double TW = 600, TH = 300, TL = 5;

void speechBubble(cairo_t* cr) {
  softShadow(cr, [&] { roundedRect(cr, 20, 20, 560, 210, 90); }, 0, 6, 8);
  roundedRect(cr, 20, 20, 560, 210, 90);
  // The tail is left open on purpose of its shape: a fill closes it across the top by itself,
  // while a stroke follows just the two slanted sides, so no line cuts it off from the bubble.
  cairo_move_to(cr, 140, 222);
  cairo_line_to(cr, 110, 290);
  cairo_line_to(cr, 210, 226);
  fillOutline(cr, ui::white, TL);
  // White is laid again over the inside to hide the ends of the tail's outline, which start within
  // the body at y 222 and 226 while the body reaches down to 230.
  roundedRect(cr, 24, 24, 552, 202, 86);
  fillOnly(cr, ui::white);
  cairo_rectangle(cr, 140, 215, 60, 14);
  fillOnly(cr, ui::white);
}

void cloudBox(cairo_t* cr) {
  // Drawn a little smaller about the box's centre, so the outer puffs' outline
  // and the trailing thought dots stay whole inside the box.
  cairo_translate(cr, TW / 2, TH / 2);
  // Together with the two moves this maps x to 300 + 0.9 * (x - 300), and y likewise about 150.
  // The last dot would reach y 301 unscaled; it now ends near 286 before its outline. The
  // transform is not undone on return.
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -TW / 2, -TH / 2);
  auto path = [&] {
    for (double x = 90; x <= 510; x += 84) {
      circlePath(cr, x, 80, 62);
      circlePath(cr, x + 10, 200, 62);
    }
    circlePath(cr, 60, 140, 60);
    circlePath(cr, 540, 140, 60);
    roundedRect(cr, 50, 70, 500, 150, 40);
  };
  // The overlapping puffs are stroked at double width first and then filled, which hides the lines
  // inside and the inner half of the border, leaving TL outside. The path is built twice because
  // the stroke clears it.
  path();
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, 2 * TL);
  cairo_stroke(cr);
  path();
  fillOnly(cr, hex(0xf4f9ff));
  circlePath(cr, 560, 262, 18);
  fillOutline(cr, hex(0xf4f9ff), TL);
  circlePath(cr, 585, 292, 9);
  fillOutline(cr, hex(0xf4f9ff), TL);
}

void ribbonBanner(cairo_t* cr) {
  // The tails go first, so the band, which starts at x 60, covers their inner ends at x 80. The
  // middle point sits 40 units inwards and cuts the notch: 60 on the left, 540 on the right.
  for (double s : {-1.0, 1.0}) {
    double x = s < 0 ? 20 : 580;
    cairo_new_path(cr);
    cairo_move_to(cr, 300 + s * 220, 90);
    cairo_line_to(cr, x, 100);
    cairo_line_to(cr, x - s * 40, 170);
    cairo_line_to(cr, x, 240);
    cairo_line_to(cr, 300 + s * 220, 230);
    cairo_close_path(cr);
    fillOutline(cr, ui::pinkDeep, TL);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 60);
  cairo_curve_to(cr, 200, 40, 400, 40, 540, 60);
  cairo_line_to(cr, 540, 220);
  cairo_curve_to(cr, 400, 200, 200, 200, 60, 220);
  cairo_close_path(cr);
  gradientOutline(cr, lighter(ui::pink, 0.3), ui::pink, 40, 220, TL);
  cairo_move_to(cr, 80, 80);
  cairo_curve_to(cr, 200, 62, 400, 62, 520, 80);
  cairo_move_to(cr, 80, 200);
  cairo_curve_to(cr, 200, 182, 400, 182, 520, 200);
  dashedStroke(cr, ui::white, 4, 14, 10, 0.8);
}

void notePaper(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 300, 150);
  // Turning between the two moves tilts the sheet about its centre (300, 150) instead of the
  // canvas corner. A negative angle leans it anticlockwise, by about 1.7 degrees.
  cairo_rotate(cr, -0.03);
  cairo_translate(cr, -300, -150);
  softShadow(cr, [&] { cairo_rectangle(cr, 40, 36, 520, 230); }, 4, 8, 8);
  cairo_rectangle(cr, 40, 36, 520, 230);
  fillOutline(cr, hex(0xfffbea), TL);
  for (double y = 96; y < 260; y += 40) {
    cairo_move_to(cr, 50, y);
    cairo_line_to(cr, 550, y);
  }
  setColor(cr, ui::sky, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 110, 40);
  cairo_line_to(cr, 110, 262);
  setColor(cr, ui::coral, 0.7);
  // The margin line keeps the width of 3 set for the blue rules above.
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 300, 38);
  // This adds to the sheet's tilt, so the tape ends up turned 0.03 clockwise. The inner restore
  // drops the tape's turn and the outer one the sheet's.
  cairo_rotate(cr, 0.06);
  cairo_rectangle(cr, -70, -22, 140, 44);
  setColor(cr, ui::mint, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

void neonSign(cairo_t* cr) {
  roundedRect(cr, 24, 24, 552, 252, 40);
  fillOutline(cr, hex(0x1b1533), TL);
  // Three strokes on the same outline build the glow: 26 wide and faint, 10 in full pink, then a
  // pale core of 4. The order matters, as each narrower one must lie on top.
  for (int pass = 0; pass < 3; ++pass) {
    roundedRect(cr, 50, 50, 500, 200, 28);
    setColor(cr, pass == 2 ? hex(0xffe0f2) : hex(0xff3fa6), pass == 0 ? 0.25 : 1);
    cairo_set_line_width(cr, pass == 0 ? 26 : pass == 1 ? 10 : 4);
    cairo_stroke(cr);
  }
  for (double x : {80.0, 520.0}) {
    starPath(cr, x, 70, 14, 6, 4);
    fillOnly(cr, hex(0x7dffea));
  }
}

void scallopLabel(cairo_t* cr) {
  cairo_new_path(cr);
  int n = 22;
  // Running to i = n brings the last curve back to the starting point, so closing the path adds no
  // straight piece.
  for (int i = 0; i <= n; ++i) {
    double a = i * 2 * M_PI / n;
    double x = 300 + 270 * std::cos(a), y = 150 + 125 * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else {
      // Both control points sit around the middle angle of the step on a larger ellipse, 300 by
      // 142 against 270 by 125. The curve goes only about three quarters of the way out, so each
      // bump rises some 21 units sideways, not 30.
      double am = (i - 0.5) * 2 * M_PI / n;
      cairo_curve_to(cr, 300 + 300 * std::cos(am - 0.05), 150 + 142 * std::sin(am - 0.05),
                     300 + 300 * std::cos(am + 0.05), 150 + 142 * std::sin(am + 0.05), x, y);
    }
  }
  cairo_close_path(cr);
  fillOutline(cr, ui::lemon, TL);
  ellipsePath(cr, 300, 150, 240, 105);
  fillOutline(cr, hex(0xfffaf0), TL);
  ellipsePath(cr, 300, 150, 226, 92);
  dashedStroke(cr, ui::peach, 3, 10, 8);
}

void chalkboard(cairo_t* cr) {
  roundedRect(cr, 20, 20, 560, 260, 18);
  fillOutline(cr, hex(0xc98e5e), TL);
  roundedRect(cr, 44, 44, 512, 212, 8);
  fillOutline(cr, hex(0x3f6b5a), TL * 0.7);
  cairo_move_to(cr, 70, 70);
  cairo_curve_to(cr, 150, 60, 200, 80, 260, 66);
  setColor(cr, ui::white, 0.25);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The chalks end at y 256, right on the board's lower edge, and are drawn last so they rest over
  // the frame line.
  roundedRect(cr, 420, 244, 50, 12, 4);
  fillOutline(cr, ui::white, 3);
  roundedRect(cr, 480, 244, 40, 12, 4);
  fillOutline(cr, ui::pink, 3);
}

void heartFrame(cairo_t* cr) {
  roundedRect(cr, 30, 40, 540, 220, 110);
  fillOutline(cr, hex(0xfff0f6), TL);
  roundedRect(cr, 46, 56, 508, 188, 94);
  // With round caps a dash only 0.1 long becomes a dot as wide as the line; with flat caps it
  // would be a barely visible sliver.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  dashedStroke(cr, ui::pink, 6, 0.1, 18);
  for (auto [x, y, s] : {std::tuple{60.0, 50.0, 70.0}, {540.0, 250.0, 60.0}, {520.0, 46.0, 36.0}}) {
    heartPath(cr, x, y, s);
    fillOutline(cr, ui::pinkDeep, TL);
    ellipsePath(cr, x - s * 0.18, y - s * 0.12, s * 0.1, s * 0.07);
    fillOnly(cr, ui::white, 0.7);
  }
}

void ticket(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 40);
  cairo_line_to(cr, 560, 40);
  // Going the negative way from top to bottom passes through x 526, so the half circle bites into
  // the ticket; cairo_arc would bulge outwards. Cairo adds the straight side down to the arc's
  // start. The left side mirrors this, reaching x 74.
  cairo_arc_negative(cr, 560, 150, 34, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, 560, 260);
  cairo_line_to(cr, 40, 260);
  cairo_arc_negative(cr, 40, 150, 34, M_PI / 2, -M_PI / 2);
  cairo_close_path(cr);
  fillOutline(cr, ui::lilac, TL);
  cairo_rectangle(cr, 90, 70, 420, 160);
  dashedStroke(cr, ui::white, 4, 16, 10, 0.9);
  for (double x : {70.0, 530.0}) {
    starPath(cr, x, 150, 12, 5, 5);
    fillOnly(cr, ui::lemon);
  }
}

// As with the floors, the order fixes the names, from speechBubble as texto_0 to ticket as
// texto_8.
const std::vector<SceneDraw>& textBoxDrawings() {
  static const std::vector<SceneDraw> list = {speechBubble, cloudBox,  ribbonBanner, notePaper,
                                              neonSign,     scallopLabel, chalkboard, heartFrame,
                                              ticket};
  return list;
}

}  // namespace

// Each drawing is registered twice over, alone at full size and within a sheet. Both read the same
// list and build the name from the same index, so sheet entries match the single pictures.
void addFloorsAndTextBoxes(Registry& registry) {
  const auto& floors = floorDrawings();
  for (size_t i = 0; i < floors.size(); ++i) {
    std::string name = "piso_" + std::to_string(i);
    SceneDraw draw = floors[i];
    // The name and drawing are captured by value, so the callback does not depend on the loop's
    // locals.
    registry.add("Sprites/piso/" + name, [name, draw] { return std::vector{render(name, W, H, 1, draw)}; });
  }
  registry.add("Sprites/piso/piso", [] {
    std::vector<Picture> pictures;
    const auto& all = floorDrawings();
    for (size_t i = 0; i < all.size(); ++i)
      pictures.push_back(framedThumbnail("piso_" + std::to_string(i), all[i], 270, kHorizon, 540, 540));
    return pictures;
  });
  const auto& boxes = textBoxDrawings();
  for (size_t i = 0; i < boxes.size(); ++i) {
    std::string name = "texto_" + std::to_string(i);
    SceneDraw draw = boxes[i];
    registry.add("Sprites/texto/" + name, [name, draw] { return std::vector{render(name, TW, TH, 1, draw)}; });
  }
  registry.add("Sprites/texto/texto", [] {
    std::vector<Picture> pictures;
    const auto& all = textBoxDrawings();
    for (size_t i = 0; i < all.size(); ++i)
      pictures.push_back(render("texto_" + std::to_string(i), kThumbBox, kThumbBox, kThumbPpu, [&](cairo_t* cr) {
        // The scale leaves 12 units at each side, and the move down centres the box's height. For
        // instance, a kThumbBox of 324 would give s = 0.5, a height of 150 and a top at 87.
        const double s = (kThumbBox - 24) / TW;
        cairo_translate(cr, 12, (kThumbBox - TH * s) / 2);
        cairo_scale(cr, s, s);
        all[i](cr);
      }));
    return pictures;
  });
}

}  // namespace artgen::world
