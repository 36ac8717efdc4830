// Backgrounds "Sprites/fondo/fondo_n": bedroom, park, beach, dreamy, night city, castle,
// cafe, school, space, blossom garden, neon street, concert stage, underwater, snowy evening.
#include "world/backgrounds.h"

#include <cmath>

#include "world/paint.h"
#include "world/scenery.h"

namespace artgen::world {
namespace {

// The scenes mix W and H with literal coordinates, so another canvas size would move only some of
// the shapes. L is the common outline width; smaller details scale it down, for example L * 0.7 =
// 4.2.
constexpr double W = kCanvasWidth, H = kCanvasHeight, L = 6;

// Paints the base first and then every second band over it; at 0.55 opacity the base tints the
// stripes. A width of 60 gives stripes at 0 to 60, 120 to 180 and so on, and the last one may run
// past the right edge.
void wallpaperStripes(cairo_t* cr, double h, Rgb base, Rgb stripe, double width) {
  cairo_rectangle(cr, 0, 0, W, h);
  fillOnly(cr, base);
  for (double x = 0; x < W; x += width * 2) {
    cairo_rectangle(cr, x, 0, width, h);
    fillOnly(cr, stripe, 0.55);
  }
}

// Centres are drawn from the box, so hearts near its border reach outside it. Sizes run from 60 to
// 100 percent of `size`. The hearts use up values of the caller's rng, so changing `n` also
// changes what is drawn later with the same rng.
void heartsScatter(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int n, Rgb c,
                   double size, double alpha) {
  for (int i = 0; i < n; ++i) {
    heartPath(cr, rng.range(x, x + w), rng.range(y, y + h), size * rng.range(0.6, 1.0));
    fillOnly(cr, c, alpha);
  }
}

// Like the other scenes, this paints from back to front, so the order of the blocks decides what
// covers what. The generator is local and has its own name, which keeps this scene's random values
// independent of the other scenes.
void bedroom(cairo_t* cr) {
  Rng rng("fondo_bedroom");
  wallpaperStripes(cr, 1300, hex(0xffe6f0), hex(0xffd2e4), 60);
  for (double y = 80; y < 1300; y += 160)
    for (double x = (int(y / 160) % 2) * 60 + 30; x < W; x += 120) {
      // Odd rows start 60 further right: y = 80 gives row 0 and x = 30, y = 240 gives row 1 and x
      // = 90. With stripes 60 wide, even rows therefore sit in the middle of the stripes and odd
      // rows in the middle of the gaps, so the two spacings must change together.
      heartPath(cr, x, y, 26);
      fillOnly(cr, hex(0xffffff), 0.6);
    }
  framedWindow(cr, 300, 260, 480, 520, hex(0xfffaf5), hex(0xc9b2ff), hex(0x9fd4ff), hex(0xe4f3ff), L);
  // Shelf with a plant and books.
  roundedRect(cr, 80, 900, 260, 28, 10);
  fillOutline(cr, hex(0xf3c9a0), L);
  roundedRect(cr, 110, 820, 30, 82, 6); fillOutline(cr, ui::pink, L);
  roundedRect(cr, 146, 835, 30, 67, 6); fillOutline(cr, ui::mint, L);
  roundedRect(cr, 182, 812, 30, 90, 6); fillOutline(cr, ui::sky, L);
  roundedRect(cr, 250, 850, 60, 52, 14); fillOutline(cr, hex(0xffffff), L);
  for (double a : {-0.6, 0.0, 0.6}) {
    // The leaves fan out by position only, at about x = 261, 280 and 299; the ellipses themselves
    // stay upright.
    ellipsePath(cr, 280 + std::sin(a) * 34, 830 - std::cos(a) * 20, 16, 30);
    fillOutline(cr, hex(0x9be3b4), L * 0.8);
  }
  // Fairy lights.
  cairo_move_to(cr, 0, 140);
  cairo_curve_to(cr, 300, 220, 700, 220, W, 140);
  setColor(cr, outlineColor(), 0.5); cairo_set_line_width(cr, 3); cairo_stroke(cr);
  for (int i = 1; i < 12; ++i) {
    double t = i / 12.0;
    // The y formula is the cord's own curve: its control points at 140, 220, 220, 140 give 140 +
    // 240 * t * (1 - t), which is 200 in the middle. The x is only near the curve's, as the cord
    // does not advance evenly. Each bulb hangs 14 below; if the cord changes, this line must
    // follow.
    double x = W * t, y = 140 + 4 * t * (1 - t) * 60;
    Rgb c = (i % 3 == 0) ? ui::lemon : (i % 3 == 1) ? ui::pink : ui::mint;
    // The glow goes down before the bulb so that it does not wash over the bulb's outline.
    bokeh(cr, rng, x, y + 14, 1, 1, 1, c, 40, 0.5);
    circlePath(cr, x, y + 14, 10);
    fillOutline(cr, c, 3);
  }
  // Skirting board and floor.
  woodFloor(cr, W, 1300, H, hex(0xf0c9a2), L);
  // The board spans 1280 to 1308 and is drawn after the wall and the floor, so it hides their join
  // at 1300.
  cairo_rectangle(cr, 0, 1280, W, 28);
  fillOutline(cr, hex(0xffffff), L * 0.7);
  // Round rug.
  ellipsePath(cr, W / 2, 1640, 420, 130);
  fillOutline(cr, hex(0xd9c6ff), L);
  ellipsePath(cr, W / 2, 1640, 340, 96);
  setColor(cr, hex(0xffffff), 0.8); cairo_set_line_width(cr, 10); cairo_stroke(cr);
}

// Layers run from the sky through hills and trees to the grass, and then the path and the flowers
// on top of it.
void park(cairo_t* cr) {
  Rng rng("fondo_park");
  verticalGradient(cr, 0, 0, W, 1300, {hex(0x8fd0ff), hex(0xc9ecff), hex(0xfff3f8)});
  circlePath(cr, 850, 260, 90);
  fillOnly(cr, hex(0xfff1a8));
  bokeh(cr, rng, 850, 260, 1, 1, 1, hex(0xfff1a8), 200, 0.45);
  cloud(cr, 230, 300, 90);
  cloud(cr, 640, 520, 70);
  cloud(cr, 950, 700, 50);
  hill(cr, 200, 980, 560, 1400, hex(0xa8e6b8), L);
  hill(cr, 900, 1040, 520, 1400, hex(0x8fdcaa), L);
  tree(cr, 140, 1180, 200, hex(0x7fd69a), L);
  tree(cr, 940, 1210, 170, hex(0x95e0a6), L);
  // Grass drawn after the hills and trees covers whatever part of them reaches below 1250, giving
  // them one common ground line.
  cairo_rectangle(cr, 0, 1250, W, H - 1250);
  fillOnly(cr, hex(0xb5ecc0));
  // Winding path.
  cairo_new_path(cr);
  // The outline goes down the left edge, across the bottom and back up the right edge. The path is
  // 130 wide at the horizon (470 to 600) and 300 wide at the bottom (560 to 860), which makes it
  // seem to come nearer.
  cairo_move_to(cr, 470, 1250);
  cairo_curve_to(cr, 380, 1450, 760, 1600, 560, H);
  cairo_line_to(cr, 860, H);
  cairo_curve_to(cr, 1000, 1600, 560, 1450, 600, 1250);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xf7e1c1), L);
  for (int i = 0; i < 40; ++i) {
    double x = rng.range(0, W), y = rng.range(1300, H);
    // Flowers in the column that holds the path are left out rather than moved, so fewer than 40
    // may appear. The band from 380 to 900 encloses the path's widest bends; a path with other
    // curves needs other limits.
    if (x > 380 && x < 900) continue;
    Rgb c = rng.chance(0.5) ? hex(0xffffff) : (rng.chance(0.5) ? ui::pink : ui::lemon);
    for (int k = 0; k < 5; ++k) {
      // 1.256 radians is about a fifth of a turn, so the five petals close a ring of radius 9. The
      // centre is drawn afterwards to cover the place where they meet.
      circlePath(cr, x + 9 * std::cos(k * 1.256), y + 9 * std::sin(k * 1.256), 7);
      fillOnly(cr, c);
    }
    circlePath(cr, x, y, 5);
    fillOnly(cr, ui::gold);
  }
}

void beach(cairo_t* cr) {
  Rng rng("fondo_beach");
  verticalGradient(cr, 0, 0, W, 1000, {hex(0x7cc9ff), hex(0xbfe6ff), hex(0xffe9f0)});
  circlePath(cr, 250, 330, 110);
  fillOnly(cr, hex(0xfff0a0));
  cloud(cr, 760, 260, 80);
  cloud(cr, 420, 600, 55);
  verticalGradient(cr, 0, 1000, W, 380, {hex(0x5ccfe0), hex(0x8fe6e6)});
  for (double y = 1040; y < 1360; y += 50)
    for (double x = rng.range(0, 80); x < W; x += 180) {
      // Each row begins at its own random offset below 80, so the wavelets do not line up in
      // columns.
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 20, y - 12, x + 40, y - 12, x + 60, y);
      setColor(cr, hex(0xffffff), 0.7); cairo_set_line_width(cr, 5); cairo_stroke(cr);
    }
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 1380);
  // Each step of 90 adds one ripple starting where the last ended. The loop includes x = W, so the
  // shoreline passes the right edge before the outline turns down to the bottom corners.
  for (double x = 0; x <= W; x += 90) cairo_curve_to(cr, x + 30, 1350, x + 60, 1400, x + 90, 1370);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  fillOnly(cr, hex(0xfde7c4));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 1380);
  // The foam follows the same curve as the sand's edge. The two loops must stay identical, or a
  // gap opens between the foam and the sand.
  for (double x = 0; x <= W; x += 90) cairo_curve_to(cr, x + 30, 1350, x + 60, 1400, x + 90, 1370);
  setColor(cr, hex(0xffffff)); cairo_set_line_width(cr, 14); cairo_stroke(cr);
  // Palm tree.
  cairo_new_path(cr);
  cairo_move_to(cr, 900, 1500);
  cairo_curve_to(cr, 880, 1200, 940, 1000, 980, 860);
  cairo_line_to(cr, 1010, 870);
  cairo_curve_to(cr, 980, 1020, 930, 1200, 950, 1500);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xd9a877), L);
  for (double a : {-2.7, -2.1, -1.3, -0.5, 0.2}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 995, 865);
    // Each frond leaves the crown at (995, 865) along its upper side and returns underneath.
    // Angles are in radians with y pointing down, so negative ones point up. The tip is 280 out
    // and then lowered by 90 to droop: a = -1.3 ends near (1070, 685).
    cairo_curve_to(cr, 995 + 150 * std::cos(a - 0.3), 865 + 150 * std::sin(a - 0.3) - 40,
                   995 + 260 * std::cos(a), 865 + 260 * std::sin(a) + 40,
                   995 + 280 * std::cos(a), 865 + 280 * std::sin(a) + 90);
    cairo_curve_to(cr, 995 + 200 * std::cos(a), 865 + 200 * std::sin(a) + 60,
                   995 + 100 * std::cos(a), 865 + 100 * std::sin(a) + 20, 995, 865);
    fillOutline(cr, hex(0x7fd69a), L);
  }
  // Beach umbrella and starfish.
  cairo_move_to(cr, 230, 1720); cairo_line_to(cr, 260, 1400);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 12); cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // The four panels share the top point (260, 1290) and are 100 wide. The right hem height of
    // one panel equals the left one of the next: panel 0 ends at 1440 - 0.5 * 14 = 1433, where
    // panel 1 begins. Changing one of the two offsets alone would break the seams.
    double x0 = 60 + i * 100;
    cairo_move_to(cr, 260, 1290);
    cairo_line_to(cr, x0, 1440 - std::abs(i - 1.5) * 14);
    cairo_curve_to(cr, x0 + 30, 1410, x0 + 70, 1410, x0 + 100, 1440 - std::abs(i - 0.5) * 14);
    cairo_close_path(cr);
    fillOutline(cr, i % 2 ? hex(0xffffff) : ui::pink, L);
  }
  starPath(cr, 800, 1760, 50, 24, 5, 0.3);
  fillOutline(cr, hex(0xffa8a0), L);
}

void dreamy(cairo_t* cr) {
  // A soft gradient of pink and lilac with hearts and sparkles; also read as a
  // "selected" tint when its thumbnail frames a category button.
  Rng rng("fondo_dreamy");
  // The layers all share one generator, so adding or removing hearts also changes the random
  // values used for the stars and clouds after them.
  verticalGradient(cr, 0, 0, W, H, {hex(0xffc2df), hex(0xf2c9ff), hex(0xd7c8ff), hex(0xffd6ec)});
  bokeh(cr, rng, 0, 0, W, H, 40, hex(0xffffff), 140, 0.35);
  heartsScatter(cr, rng, 0, 0, W, H, 36, hex(0xffffff), 80, 0.55);
  heartsScatter(cr, rng, 0, 0, W, H, 18, hex(0xff8cc0), 60, 0.35);
  starField(cr, rng, 0, 0, W, H, 70, 26);
  // The clouds come last and lie over the hearts and stars; their centres are kept to the part
  // below 1300.
  for (int i = 0; i < 6; ++i) cloud(cr, rng.range(0, W), rng.range(1300, H), rng.range(90, 150), 0.85);
}

void nightCity(cairo_t* cr) {
  Rng rng("fondo_city");
  verticalGradient(cr, 0, 0, W, 1500, {hex(0x2b2456), hex(0x5a3d8a), hex(0xc77bb5)});
  starField(cr, rng, 0, 0, W, 800, 90, 18);
  circlePath(cr, 800, 300, 100);
  fillOnly(cr, hex(0xfff4d6));
  // A second disc, shifted 40 right and 30 up, bites the moon into a crescent. It reaches beyond
  // the moon, so its flat colour has to stay close to the sky behind it; it lies between the
  // gradient's first two colours. A new sky needs a new colour here.
  circlePath(cr, 840, 270, 90);
  setColor(cr, hex(0x3b2f6a)); cairo_fill(cr);
  // Two rows of buildings with lit windows.
  for (int row = 0; row < 2; ++row) {
    // The back row is lighter and painted first. The front row stands 150 lower and is 120
    // shorter, with heights from 230 to 580, so the back row's roofs can show above it.
    Rgb c = row == 0 ? hex(0x6e55a8) : hex(0x4a3a80);
    double base = row == 0 ? 1350 : 1500;
    for (double x = -40 + row * 70; x < W; x += rng.range(150, 220)) {
      // Widths and the steps between buildings are drawn separately, so neighbours may overlap or
      // leave a gap. The extra 40 of height puts the front row's feet below 1500, where the ground
      // painted later hides them.
      double w = rng.range(120, 190), h = rng.range(350, 700) - row * 120;
      roundedRect(cr, x, base - h, w, h + 40, 10);
      fillOutline(cr, c, L);
      for (double wy = base - h + 40; wy < base - 40; wy += 60)
        for (double wx = x + 22; wx < x + w - 30; wx += 44)
          if (rng.chance(0.55)) {
            // Only lit windows are drawn, a little over half of the grid. Columns stop 30 before
            // the right wall, so a pane 24 wide stays at least 6 inside it; rows start before base
            // - 40.
            roundedRect(cr, wx, wy, 24, 30, 5);
            fillOnly(cr, rng.chance(0.5) ? hex(0xffe39a) : hex(0xffb8de));
          }
    }
  }
  cairo_rectangle(cr, 0, 1500, W, H - 1500);
  fillOnly(cr, hex(0x3a2e63));
  // The strip fades from the sky's dark top colour into exactly the ground's colour, so it shades
  // the far edge of the street without a visible lower border.
  verticalGradient(cr, 0, 1500, W, 60, {hex(0x2b2456), hex(0x3a2e63)});
  for (double x = 60; x < W; x += 240) {
    cairo_move_to(cr, x, 1720); cairo_line_to(cr, x + 120, 1720);
    setColor(cr, hex(0xffe39a), 0.8); cairo_set_line_width(cr, 14); cairo_stroke(cr);
  }
  // Street lamps.
  for (double x : {120.0, 960.0}) {
    roundedRect(cr, x - 8, 1260, 16, 300, 6);
    fillOutline(cr, hex(0x2b2456), L);
    // The halo is painted over the post but under the lamp head, which therefore keeps a crisp
    // outline.
    bokeh(cr, rng, x, 1250, 1, 1, 1, hex(0xffe39a), 120, 0.6);
    circlePath(cr, x, 1250, 30);
    fillOutline(cr, hex(0xfff1b8), L);
  }
}

// `top` is the upper edge of the wall, not of the whole tower: the roof rises 1.1 * w above it and
// the flagpole another 70. The middle castle tower, with top 520 and w 140, has its roof tip at
// 366 and its pole's end at 296. The roof overhangs the wall by 15 percent of w on each side.
void tower(cairo_t* cr, double x, double top, double w, double bottom, Rgb wall, Rgb roof) {
  cairo_rectangle(cr, x, top, w, bottom - top);
  fillOutline(cr, wall, L);
  cairo_new_path(cr);
  cairo_move_to(cr, x - w * 0.15, top);
  cairo_line_to(cr, x + w / 2, top - w * 1.1);
  cairo_line_to(cr, x + w * 1.15, top);
  cairo_close_path(cr);
  fillOutline(cr, roof, L);
  cairo_move_to(cr, x + w / 2, top - w * 1.1);
  cairo_line_to(cr, x + w / 2, top - w * 1.1 - 70);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 5); cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w / 2, top - w * 1.1 - 70);
  cairo_line_to(cr, x + w / 2 + 50, top - w * 1.1 - 52);
  cairo_line_to(cr, x + w / 2, top - w * 1.1 - 34);
  cairo_close_path(cr);
  fillOutline(cr, ui::lemon, 4);
  // The corner radius is half the window's width, so its ends are fully round. The height is fixed
  // at 90 whatever the tower's width.
  roundedRect(cr, x + w * 0.3, top + 60, w * 0.4, 90, w * 0.2);
  fillOutline(cr, hex(0xa8d8ff), L * 0.8);
}

void castle(cairo_t* cr) {
  Rng rng("fondo_castle");
  verticalGradient(cr, 0, 0, W, 1400, {hex(0xb9a8ff), hex(0xffc8e6), hex(0xffeedd)});
  starField(cr, rng, 0, 0, W, 600, 30, 20, 0.8);
  cloud(cr, 180, 420, 80);
  cloud(cr, 900, 300, 70);
  hill(cr, 540, 1050, 800, 1500, hex(0xc3ecb9), L);
  // Castle.
  cairo_rectangle(cr, 300, 760, 480, 420);
  fillOutline(cr, hex(0xfff2f8), L);
  for (double x = 300; x < 780; x += 80) {
    // Six blocks start at 300, 380 and on to 700, each 48 wide with gaps of 32. They reach down to
    // 770 and so overlap the wall's top edge at 760, leaving no slit below them.
    cairo_rectangle(cr, x, 730, 48, 40);
    fillOutline(cr, hex(0xfff2f8), L);
  }
  // The towers follow the wall so that they cover its two ends and part of its battlements; the
  // middle one stands in front of the wall down to 800.
  tower(cr, 230, 650, 130, 1180, hex(0xffe4f1), ui::pinkDeep);
  tower(cr, 720, 650, 130, 1180, hex(0xffe4f1), ui::pinkDeep);
  tower(cr, 470, 520, 140, 800, hex(0xfff8fc), hex(0xb38cff));
  cairo_new_path(cr);
  cairo_move_to(cr, 470, 1180);
  cairo_line_to(cr, 470, 1040);
  // With y pointing down, the arc from pi to 2 * pi runs over the top, from the left post to the
  // right one. The arch therefore peaks at 1040 - 70 = 970.
  cairo_arc(cr, 540, 1040, 70, M_PI, 2 * M_PI);
  cairo_line_to(cr, 610, 1180);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xd39b7a), L);
  heartPath(cr, 540, 900, 70);
  fillOutline(cr, ui::pink, L);
  cairo_rectangle(cr, 0, 1300, W, H - 1300);
  fillOnly(cr, hex(0xb5e8ae));
  hill(cr, 540, 1250, 900, 1400, hex(0xb5e8ae), L);
  // The hill brings an outlined crest in the lawn's green. This second rectangle paints over
  // whatever part of it lies below 1380, leaving plain grass for the hearts.
  cairo_rectangle(cr, 0, 1380, W, H - 1380);
  fillOnly(cr, hex(0xb5e8ae));
  for (int i = 0; i < 30; ++i) {
    double x = rng.range(0, W), y = rng.range(1420, H);
    heartPath(cr, x, y, 22);
    fillOnly(cr, rng.chance(0.5) ? hex(0xffffff) : ui::pink, 0.9);
  }
}

void cafe(cairo_t* cr) {
  Rng rng("fondo_cafe");
  cairo_rectangle(cr, 0, 0, W, 1300);
  fillOnly(cr, hex(0xfff0dc));
  for (double x = 0; x < W; x += 90)
    for (double y = 0; y < 700; y += 90) {
      // Odd rows move by 45, half the spacing, which sets the dots in a diagonal pattern.
      circlePath(cr, x + 45 + ((int(y / 90) % 2) ? 45 : 0), y + 45, 10);
      fillOnly(cr, hex(0xffd7b8), 0.7);
    }
  cairo_rectangle(cr, 0, 700, W, 600);
  fillOnly(cr, hex(0xf7d1d9));
  for (double x = 0; x < W; x += 60) {
    // The lines between the boards are gathered into one path and stroked once after the loop.
    cairo_move_to(cr, x, 700); cairo_line_to(cr, x, 1300);
  }
  setColor(cr, hex(0xeab4c1)); cairo_set_line_width(cr, 4); cairo_stroke(cr);
  // The rail spans 690 to 714 and covers the join between wallpaper and boards at 700.
  cairo_rectangle(cr, 0, 690, W, 24);
  fillOutline(cr, hex(0xffffff), L * 0.7);
  // Menu board.
  roundedRect(cr, 90, 220, 400, 330, 20);
  fillOutline(cr, hex(0x5d7a6e), L);
  for (int i = 0; i < 4; ++i) {
    // Odd rows end 60 earlier, at 320 instead of 380, so they look like written lines of different
    // lengths.
    cairo_move_to(cr, 140, 300 + i * 60); cairo_line_to(cr, 380 - (i % 2) * 60, 300 + i * 60);
    setColor(cr, hex(0xffffff), 0.8); cairo_set_line_width(cr, 8); cairo_stroke(cr);
    circlePath(cr, 430, 300 + i * 60, 10);
    fillOnly(cr, ui::pink);
  }
  // Hanging lamps.
  for (double x : {640.0, 880.0}) {
    // The cord ends at 200, just inside the shade, whose top is at 260 - 70 = 190. Drawing the
    // shade afterwards hides the loose end.
    cairo_move_to(cr, x, 0); cairo_line_to(cr, x, 200);
    setColor(cr, outlineColor()); cairo_set_line_width(cr, 4); cairo_stroke(cr);
    bokeh(cr, rng, x, 260, 1, 1, 1, hex(0xffe39a), 150, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, x, 260, 70, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutline(cr, ui::mint, L);
    // The bulb is drawn over the shade, centred 8 below its flat edge, so it shows on both sides
    // of that edge.
    circlePath(cr, x, 268, 20);
    fillOutline(cr, hex(0xfff1b8), L * 0.7);
  }
  // Counter with cakes.
  roundedRect(cr, -20, 1060, W + 40, 60, 14);
  fillOutline(cr, hex(0xffffff), L);
  // The front runs to 1320, 20 past the floor line. The floor comes last in this scene so that it
  // can cover the overlap.
  cairo_rectangle(cr, 0, 1120, W, 200);
  fillOutline(cr, hex(0xe9b48f), L);
  for (double x = 60; x < W; x += 160) {
    roundedRect(cr, x, 1150, 110, 140, 16);
    fillOnly(cr, hex(0xdba07c));
  }
  for (double x : {160.0, 420.0, 680.0, 920.0}) {
    ellipsePath(cr, x, 1062, 90, 16);
    fillOutline(cr, hex(0xffffff), L * 0.7);
    roundedRect(cr, x - 60, 960, 120, 96, 20);
    // The colour follows from the position: 160, 680 and 920 leave a remainder when divided by 3
    // and become pink, while 420 does not and becomes cream. Moving a cake can therefore change
    // its colour.
    fillOutline(cr, (int(x) % 3) ? hex(0xffd1e3) : hex(0xfff0c9), L);
    roundedRect(cr, x - 60, 960, 120, 30, 14);
    fillOutline(cr, hex(0xffffff), L * 0.8);
    circlePath(cr, x, 944, 16);
    fillOutline(cr, hex(0xff6b8f), L * 0.7);
  }
  tileFloor(cr, W, 1300, H, hex(0xfff6ee), hex(0xf0c9b8), 7, L);
}

// This scene uses no generator: every shape has a fixed place.
void school(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, W, 1300);
  fillOnly(cr, hex(0xeaf6e9));
  cairo_rectangle(cr, 0, 980, W, 320);
  fillOnly(cr, hex(0xc9e4c5));
  cairo_rectangle(cr, 0, 970, W, 20);
  fillOutline(cr, hex(0xffffff), L * 0.7);
  // Chalkboard.
  roundedRect(cr, 120, 240, 840, 460, 18);
  fillOutline(cr, hex(0xc99a6e), L);
  roundedRect(cr, 150, 270, 780, 400, 10);
  fillOutline(cr, hex(0x4f7a68), L * 0.7);
  cairo_move_to(cr, 200, 340); cairo_line_to(cr, 560, 340);
  cairo_move_to(cr, 200, 420); cairo_line_to(cr, 480, 420);
  setColor(cr, hex(0xffffff), 0.85); cairo_set_line_width(cr, 9); cairo_stroke(cr);
  // The heart and the star are stroked without a fill, so the board shows through them like a
  // chalk drawing.
  heartPath(cr, 760, 420, 120);
  setColor(cr, hex(0xffc2dc), 0.9); cairo_set_line_width(cr, 8); cairo_stroke(cr);
  starPath(cr, 650, 570, 40, 18, 5);
  setColor(cr, hex(0xfff0a0), 0.9); cairo_set_line_width(cr, 7); cairo_stroke(cr);
  roundedRect(cr, 400, 690, 280, 24, 10);
  fillOutline(cr, hex(0xc99a6e), L * 0.8);
  // Clock and a window strip.
  circlePath(cr, 540, 120, 70);
  fillOutline(cr, hex(0xffffff), L);
  cairo_move_to(cr, 540, 120); cairo_line_to(cr, 540, 72);
  cairo_move_to(cr, 540, 120); cairo_line_to(cr, 575, 140);
  setColor(cr, outlineColor()); cairo_set_line_width(cr, 7); cairo_stroke(cr);
  for (double x : {-60.0, 920.0}) {
    // The windows come after the chalkboard and cover 40 of its frame at each side. The left one
    // starts at -60, so 160 of its 220 are visible.
    roundedRect(cr, x, 200, 220, 620, 14);
    fillOutline(cr, hex(0xffffff), L);
    verticalGradient(cr, x + 20, 220, 180, 580, {hex(0x9fd4ff), hex(0xe4f3ff)});
    // The box is traced again because the gradient only paints the glass; the outline needs a path
    // of its own. It is inset by 20 on every side, so it must follow the frame's size.
    cairo_rectangle(cr, x + 20, 220, 180, 580);
    strokeOutline(cr, L * 0.7);
  }
  woodFloor(cr, W, 1300, H, hex(0xe8c49a), L);
  // Two little desks.
  for (double x : {180.0, 740.0}) {
    roundedRect(cr, x, 1500, 180, 24, 8);
    fillOutline(cr, hex(0xf6d9b0), L);
    cairo_rectangle(cr, x + 20, 1524, 16, 150);
    // Both legs are in one path and painted by one call. They stand 20 in from either end: 144 +
    // 16 = 160 of 180.
    cairo_rectangle(cr, x + 144, 1524, 16, 150);
    fillOutline(cr, hex(0xa8a0b8), L * 0.7);
  }
}

// The ring has to pass behind the planet and in front of it, so it is drawn twice: whole before
// the body, and then its lower half again on top.
void planet(cairo_t* cr, double x, double y, double r, Rgb c, bool ring) {
  if (ring) {
    ellipsePath(cr, x, y, r * 1.8, r * 0.45);
    setColor(cr, lighter(c, 0.3)); cairo_set_line_width(cr, r * 0.18); cairo_stroke(cr);
  }
  circlePath(cr, x, y, r);
  gradientOutline(cr, lighter(c, 0.3), darker(c, 0.15), y - r, y + r, L);
  ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.18);
  fillOnly(cr, hex(0xffffff), 0.6);
  if (ring) {
    cairo_save(cr);
    // The clip lets through only what lies below the centre. Its half-width of 2 * r holds the
    // ring, which reaches 1.8 * r plus half its line, 1.89 * r in all. Restoring the context lifts
    // the clip, without which later shapes would be cut off.
    cairo_rectangle(cr, x - r * 2, y, r * 4, r);
    cairo_clip(cr);
    ellipsePath(cr, x, y, r * 1.8, r * 0.45);
    setColor(cr, lighter(c, 0.3)); cairo_set_line_width(cr, r * 0.18); cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void space(cairo_t* cr) {
  Rng rng("fondo_space");
  verticalGradient(cr, 0, 0, W, H, {hex(0x1f1840), hex(0x3f2a70), hex(0x6a3f8f), hex(0x2f2160)});
  // The large faint glows go under the stars, so the stars keep their brightness.
  bokeh(cr, rng, 0, 0, W, H, 14, hex(0xff8cc8), 260, 0.18);
  bokeh(cr, rng, 0, 0, W, H, 10, hex(0x8cc8ff), 240, 0.18);
  starField(cr, rng, 0, 0, W, H, 200, 20);
  planet(cr, 820, 380, 130, hex(0xffb3d1), true);
  planet(cr, 200, 820, 80, hex(0x9ee6d1), false);
  planet(cr, 880, 1150, 50, hex(0xffe08a), false);
  // Moon surface at the bottom.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 1500);
  // The curve does not touch its control points: between ends at 1500 and controls at 1420 the
  // ground peaks at 1440.
  cairo_curve_to(cr, 300, 1420, 780, 1420, W, 1500);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xd8d0f0), L);
  for (auto [x, y, r] : {std::tuple{180.0, 1600.0, 60.0}, {640.0, 1700.0, 80.0}, {920.0, 1560.0, 40.0}, {380.0, 1820.0, 50.0}}) {
    // Craters are 0.4 times as high as wide, as if seen at a low angle. The first entry in the
    // list names std::tuple to give the element type, and the others convert to it.
    ellipsePath(cr, x, y, r, r * 0.4);
    fillOutline(cr, hex(0xbfb5e0), L * 0.7);
  }
}

void blossom(cairo_t* cr) {
  Rng rng("fondo_blossom");
  verticalGradient(cr, 0, 0, W, 1400, {hex(0xffd9e8), hex(0xfff0f4), hex(0xfff8ee)});
  circlePath(cr, 540, 520, 200);
  fillOnly(cr, hex(0xff9fb8), 0.55);
  // Pagoda silhouette; its lowest storey reaches down behind the hill, so it
  // stands on the hill instead of floating above it.
  for (int i = 0; i < 4; ++i) {
    // Storeys go from top to bottom, each 140 lower and 60 wider in `w`. The walls take 0.7 * w
    // and the roof 1.4 * w: 154 and 308 at the top, 280 and 560 at the bottom. A roof rises 60
    // above its storey, so it has to be painted after the storey above to overlap it.
    double y = 600 + i * 140, w = 220 + i * 60;
    cairo_rectangle(cr, 540 - w * 0.35, y, w * 0.7, i == 3 ? 260 : 140);
    fillOutline(cr, hex(0xfff6f0), L);
    cairo_new_path(cr);
    cairo_move_to(cr, 540 - w * 0.7, y + 10);
    cairo_curve_to(cr, 540 - w * 0.5, y - 10, 540 - w * 0.3, y - 50, 540, y - 60);
    cairo_curve_to(cr, 540 + w * 0.3, y - 50, 540 + w * 0.5, y - 10, 540 + w * 0.7, y + 10);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xd9546f), L);
  }
  hill(cr, 540, 1150, 900, 1500, hex(0xcfe9c4), L);
  cairo_rectangle(cr, 0, 1300, W, H - 1300);
  fillOnly(cr, hex(0xcfe9c4));
  // Stone path and lanterns.
  for (int i = 0; i < 6; ++i) {
    // Stones grow from 120 by 30 to 270 by 50 in radius as they come down the picture, and the
    // sine sways them up to 60 either way, which makes the path recede and wind.
    double y = 1380 + i * 95, w = 120 + i * 30;
    ellipsePath(cr, 540 + std::sin(i * 1.3) * 60, y, w, 30 + i * 4);
    fillOutline(cr, hex(0xe6e0ea), L * 0.8);
  }
  // Blossom trees framing the sides.
  for (double x : {40.0, 1040.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 40, 1600);
    // The test x < 500 tells the left tree from the right one and flips the lean, so both reach
    // inward: the trunk from 40 ends at 240, the one from 1040 at 840.
    cairo_curve_to(cr, x - 20, 1200, x + (x < 500 ? 120 : -120), 900, x + (x < 500 ? 200 : -200), 700);
    cairo_line_to(cr, x + (x < 500 ? 230 : -230), 720);
    cairo_curve_to(cr, x + (x < 500 ? 120 : -120), 1000, x + 50, 1200, x + 50, 1600);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x9b6b68), L);
    for (int k = 0; k < 14; ++k) {
      // Blossom centres spread up to 320 inward from the trunk's foot, never outward, which keeps
      // the crown within the picture's side and over the leaning trunk.
      double bx = x + (x < 500 ? 1 : -1) * rng.range(0, 320), by = rng.range(450, 1000);
      circlePath(cr, bx, by, rng.range(70, 120));
      fillOnly(cr, rng.chance(0.5) ? hex(0xffb7cf) : hex(0xffcadb));
    }
  }
  for (int i = 0; i < 60; ++i) {
    double x = rng.range(0, W), y = rng.range(0, H), s = rng.range(10, 22);
    cairo_save(cr);
    // Moving the origin to the petal first makes it turn about its own centre; rotating first
    // would swing its position as well. Save and restore keep one petal's turn from adding to the
    // next.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, 6.28));
    ellipsePath(cr, 0, 0, s, s * 0.6);
    fillOnly(cr, hex(0xff9fbf), 0.85);
    cairo_restore(cr);
  }
}

void neonStreet(cairo_t* cr) {
  Rng rng("fondo_neon");
  verticalGradient(cr, 0, 0, W, H, {hex(0x140f2e), hex(0x2c1b54), hex(0x45206a)});
  bokeh(cr, rng, 0, 0, W, 1300, 20, hex(0x39e6ff), 120, 0.18);
  bokeh(cr, rng, 0, 0, W, 1300, 20, hex(0xff4fd8), 120, 0.18);
  for (double x : {0.0, 760.0}) {
    cairo_rectangle(cr, x, 0, 320, 1400);
    fillOutline(cr, hex(0x241a45), L);
    for (double y = 60; y < 1300; y += 110)
      for (double wx = x + 30; wx < x + 290; wx += 70)
        if (rng.chance(0.6)) {
          // Dark windows are not drawn, so the wall itself stands for them; about six in ten are
          // lit.
          cairo_rectangle(cr, wx, y, 40, 56);
          fillOnly(cr, rng.chance(0.5) ? hex(0x39e6ff) : hex(0xff7ae0), 0.7);
        }
  }
  // Neon signs: a heart and a cat head outline glowing.
  auto neon = [&](Rgb c) {
    // Takes the current path and leaves none behind. Stroking consumes a path, so a copy is
    // appended for each pass and freed at the end. The 40 and 24 wide strokes add up to a halo of
    // about 0.33 opacity near the line (1 - 0.82 * 0.82), and the pale 8 wide stroke on top is the
    // tube.
    cairo_path_t* p = cairo_copy_path(cr);
    for (double w : {40.0, 24.0}) {
      cairo_append_path(cr, p);
      setColor(cr, c, 0.18);
      cairo_set_line_width(cr, w);
      cairo_stroke(cr);
    }
    cairo_append_path(cr, p);
    setColor(cr, lighter(c, 0.6));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_path_destroy(p);
  };
  heartPath(cr, 540, 420, 260);
  neon(hex(0xff4fd8));
  cairo_new_path(cr);
  cairo_move_to(cr, 420, 820); cairo_line_to(cr, 440, 700); cairo_line_to(cr, 500, 760);
  cairo_line_to(cr, 580, 760); cairo_line_to(cr, 640, 700); cairo_line_to(cr, 660, 820);
  // The curve returns to the starting point, so the outline looks closed without being closed as a
  // path.
  cairo_curve_to(cr, 690, 960, 390, 960, 420, 820);
  neon(hex(0x39e6ff));
  // Grid floor.
  cairo_rectangle(cr, 0, 1400, W, H - 1400);
  fillOnly(cr, hex(0x1a1235));
  double vy = 1100;
  for (int i = -10; i <= 10; ++i) {
    double xb = 540 + i * 160;
    // The lines aim at the point (540, vy), above the floor's far edge, and are cut off at 1400.
    // Similar triangles give the upper end: were H 1900, the factor would be 300 / 800 = 0.375,
    // and the line ending at x = 700 would start at 600.
    cairo_move_to(cr, 540 + (xb - 540) * (1400 - vy) / (H - vy), 1400);
    cairo_line_to(cr, xb, H);
  }
  for (double t : {0.0, 0.08, 0.2, 0.38, 0.62, 0.9}) {
    // The gaps between the cross lines grow towards the viewer: 0.08, 0.12, 0.18, 0.24 and 0.28 of
    // the floor's depth.
    double y = 1400 + (H - 1400) * t;
    cairo_move_to(cr, 0, y); cairo_line_to(cr, W, y);
  }
  // One stroke for the whole grid keeps the crossings even; separate strokes at 0.7 opacity would
  // leave brighter dots there.
  setColor(cr, hex(0xff4fd8), 0.7); cairo_set_line_width(cr, 4); cairo_stroke(cr);
}

void stage(cairo_t* cr) {
  Rng rng("fondo_stage");
  verticalGradient(cr, 0, 0, W, 1400, {hex(0x2a1630), hex(0x4a1f47), hex(0x7a2e5c)});
  // Spotlights.
  for (auto [x, c] : {std::pair{200.0, hex(0xff6fb0)}, {540.0, hex(0xfff0a0)}, {880.0, hex(0x9fd4ff)}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 30, 0);
    cairo_line_to(cr, x + 30, 0);
    // A beam widens from 60 to 520, and its foot keeps only 30 percent of the lamp's distance from
    // the middle: the lamp at 200 lights a pool centred on 438, from 178 to 698. The three pools
    // therefore overlap in the centre of the stage.
    cairo_line_to(cr, 540 + (x - 540) * 0.3 + 260, 1400);
    cairo_line_to(cr, 540 + (x - 540) * 0.3 - 260, 1400);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1400);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.05);
    // The context holds its own reference to the pattern, so it can be released after the fill.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  starField(cr, rng, 0, 0, W, 1200, 40, 22, 0.8);
  // Speakers.
  for (double x : {40.0, 820.0}) {
    roundedRect(cr, x, 900, 220, 420, 18);
    fillOutline(cr, hex(0x2d2430), L);
    circlePath(cr, x + 110, 1010, 70);
    fillOutline(cr, hex(0x4a3d50), L);
    circlePath(cr, x + 110, 1200, 90);
    fillOutline(cr, hex(0x4a3d50), L);
    circlePath(cr, x + 110, 1200, 30);
    fillOnly(cr, hex(0xff6fb0));
  }
  // Curtain tops.
  for (double x = 0; x < W; x += 120) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 120, 0);
    cairo_line_to(cr, x + 120, 90);
    // From 0 to pi the arc runs through the bottom, the opposite of an arch, so each piece of
    // curtain hangs in a scallop down to 150.
    cairo_arc(cr, x + 60, 90, 60, 0, M_PI);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xd93a6a), L);
  }
  // Star-shaped stage sign.
  starPath(cr, 540, 330, 150, 70, 5);
  fillOutline(cr, ui::gold, L);
  starPath(cr, 540, 330, 100, 46, 5);
  setColor(cr, hex(0xffffff), 0.5); cairo_set_line_width(cr, 6); cairo_stroke(cr);
  // Stage floor.
  woodFloor(cr, W, 1400, H, hex(0x8a5a4e), L);
  // The golden edge is painted after the boards and hides the line where the floor meets the back
  // wall at 1400.
  cairo_rectangle(cr, 0, 1390, W, 24);
  fillOutline(cr, hex(0xffcf4a), L * 0.7);
}


void underwater(cairo_t* cr) {
  Rng rng("fondo_underwater");
  verticalGradient(cr, 0, 0, W, H, {hex(0xaee9f5), hex(0x6cc9e6), hex(0x4aa6d6), hex(0x3a86c2)});
  // Light shafts from the surface.
  for (int i = 0; i < 5; ++i) {
    double x = 120 + i * 210;
    cairo_move_to(cr, x - 40, 0);
    cairo_line_to(cr, x + 40, 0);
    // The shafts slant to the right and widen from 80 at the surface to 140 at 1400. At 0.12
    // opacity they only lighten the water.
    cairo_line_to(cr, x + 180, 1400);
    cairo_line_to(cr, x + 40, 1400);
    cairo_close_path(cr);
    setColor(cr, ui::white, 0.12);
    cairo_fill(cr);
  }
  // Rising bubbles.
  for (int i = 0; i < 40; ++i) {
    double x = rng.range(0, W), y = rng.range(0, 1500), r = rng.range(6, 26);
    circlePath(cr, x, y, r);
    setColor(cr, ui::white, 0.25);
    // Preserving the path lets the rim reuse the bubble's circle; a plain fill would clear it and
    // leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    setColor(cr, ui::white, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Little fish.
  const Rgb fishColours[] = {ui::peach, ui::lemon, ui::pink, ui::lilac};
  for (int i = 0; i < 6; ++i) {
    double x = rng.range(100, W - 100), y = rng.range(300, 1200), s = rng.range(40, 70), dir = i % 2 ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A negative `dir` mirrors the fish, whose tail is on the negative side, so positive ones face
    // right.
    cairo_scale(cr, dir, 1);
    cairo_move_to(cr, -s * 0.9, 0);
    cairo_line_to(cr, -s * 1.5, -s * 0.45);
    cairo_line_to(cr, -s * 1.5, s * 0.45);
    cairo_close_path(cr);
    ellipsePath(cr, 0, 0, s, s * 0.6);
    // Cairo keeps path points after the transform, so the shape survives the restore while the
    // outline is drawn in the scene's own units.
    cairo_restore(cr);
    fillOutline(cr, fishColours[i % 4], L * 0.8);
    // The eye is placed outside the mirrored space and so has to apply `dir` itself.
    circlePath(cr, x + dir * s * 0.45, y - s * 0.1, s * 0.12);
    fillOnly(cr, outlineColor());
  }
  // Sandy floor with coral and sea-weed.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 1420);
  cairo_curve_to(cr, 300, 1360, 760, 1380, W, 1420);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  fillOnly(cr, hex(0xf7dfae));
  // The top edge is traced a second time and stroked alone. Outlining the filled shape would also
  // draw lines along the canvas border. Both curves must keep the same points.
  cairo_move_to(cr, 0, 1420);
  cairo_curve_to(cr, 300, 1360, 760, 1380, W, 1420);
  strokeOutline(cr, L);
  for (double x : {90.0, 990.0, 860.0}) {
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, x + k * 24, 1460);
      cairo_curve_to(cr, x + k * 24 - 40, 1300, x + k * 24 + 40, 1200, x + k * 24, 1060 + k * 40);
    }
    // The dark pass is 2 * L wider than the green one, which leaves a rim of L on each side. All
    // three strands get their dark pass first, so that the green joins them into one clump;
    // strands are 24 apart and 26 wide.
    setColor(cr, outlineColor());
    cairo_set_line_width(cr, 26 + 2 * L);
    // The round cap stays set on the context. The coral below sets no cap of its own, so its round
    // tips can depend on this line.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, x + k * 24, 1460);
      cairo_curve_to(cr, x + k * 24 - 40, 1300, x + k * 24 + 40, 1200, x + k * 24, 1060 + k * 40);
    }
    setColor(cr, hex(0x7fd6a6));
    cairo_set_line_width(cr, 26);
    cairo_stroke(cr);
  }
  for (auto [x, c] : {std::pair{260.0, hex(0xff8fb8)}, {700.0, hex(0xffb07a)}}) {
    for (double a : {-0.7, -0.25, 0.2, 0.65}) {
      cairo_move_to(cr, x, 1480);
      // Branches are 170 long, with angles measured from straight up: -0.7 ends about 110 left of
      // the foot and 130 above it. As with the weed, a wider dark pass under the coloured one
      // forms the outline.
      cairo_line_to(cr, x + 170 * std::sin(a), 1480 - 170 * std::cos(a));
    }
    setColor(cr, outlineColor());
    cairo_set_line_width(cr, 34 + 2 * L);
    cairo_stroke(cr);
    for (double a : {-0.7, -0.25, 0.2, 0.65}) {
      cairo_move_to(cr, x, 1480);
      cairo_line_to(cr, x + 170 * std::sin(a), 1480 - 170 * std::cos(a));
    }
    setColor(cr, c);
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 8; ++i) {
    double x = rng.range(60, W - 60), y = rng.range(1560, H - 60);
    starPath(cr, x, y, 28, 12, 5, rng.range(0, 1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutline(cr, i % 2 ? hex(0xffa58a) : hex(0xffd36e), L * 0.7);
  }
}

void snowyEvening(cairo_t* cr) {
  Rng rng("fondo_snow");
  verticalGradient(cr, 0, 0, W, H, {hex(0x5b5ea6), hex(0x9a8cd0), hex(0xf2c6dc), hex(0xfde6ee)});
  starField(cr, rng, 0, 0, W, 700, 50, 14, 0.9);
  circlePath(cr, 820, 300, 90);
  fillOnly(cr, hex(0xfff6d8));
  // Distant hills and little houses with lit windows.
  hill(cr, 200, 1050, 500, 1300, hex(0xe9e6f7), L);
  hill(cr, 860, 1000, 520, 1300, hex(0xf3f1fb), L);
  for (auto [x, y, s] : {std::tuple{260.0, 1120.0, 1.0}, {600.0, 1150.0, 0.8}, {820.0, 1090.0, 1.1}}) {
    cairo_save(cr);
    // Each house is drawn around its own origin and scaled there, so its parts keep their
    // proportions. The roof overhangs the walls by 25 on each side, and at scale 1.1 its tip is at
    // 1090 - 154 = 936.
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, -70, -60, 140, 120);
    fillOutline(cr, hex(0xffc9a8), L);
    cairo_move_to(cr, -95, -50);
    cairo_line_to(cr, 0, -140);
    cairo_line_to(cr, 95, -50);
    cairo_close_path(cr);
    fillOutline(cr, ui::white, L);
    roundedRect(cr, -30, -20, 60, 44, 8);
    fillOutline(cr, hex(0xffe58a), L * 0.8);
    cairo_restore(cr);
  }
  // Snowy ground, pine trees and falling snow.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 1300);
  cairo_curve_to(cr, 360, 1250, 720, 1270, W, 1300);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  fillOnly(cr, hex(0xfdfcff));
  // The gradient begins with the colour of the flat snow above it, so no seam shows at 1560.
  verticalGradient(cr, 0, 1560, W, H - 1560, {hex(0xfdfcff), hex(0xe3e6f7)});
  for (auto [x, y, rx] : {std::tuple{300.0, 1500.0, 260.0}, {820.0, 1720.0, 300.0}}) {
    ellipsePath(cr, x, y, rx, 40);
    fillOnly(cr, hex(0xdfe4f6), 0.7);
  }
  cairo_move_to(cr, 0, 1300);
  // Repeats the snow's upper curve after the fills, so that only the crest is outlined and no
  // later snow covers the line.
  cairo_curve_to(cr, 360, 1250, 720, 1270, W, 1300);
  strokeOutline(cr, L);
  // A snowman with a scarf.
  circlePath(cr, 760, 1460, 90);
  fillOutline(cr, ui::white, L);
  circlePath(cr, 760, 1330, 62);
  fillOutline(cr, ui::white, L);
  // The body's top is at 1370 and the head's bottom at 1392; the scarf, from 1372 to 1398, covers
  // the place where they overlap.
  roundedRect(cr, 700, 1372, 120, 26, 12);
  fillOutline(cr, ui::pinkDeep, L * 0.8);
  for (double sx : {-1.0, 1.0}) {
    circlePath(cr, 760 + sx * 20, 1320, 6);
    fillOnly(cr, outlineColor());
  }
  cairo_move_to(cr, 760, 1336);
  cairo_line_to(cr, 800, 1344);
  cairo_line_to(cr, 760, 1350);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xffa14a), 3);
  for (double by : {1430.0, 1470.0, 1510.0}) {
    circlePath(cr, 760, by, 7);
    fillOnly(cr, outlineColor());
  }
  for (auto [x, s] : {std::pair{90.0, 1.2}, {1000.0, 1.4}}) {
    for (int k = 2; k >= 0; --k) {
      // Tiers go from the lowest to the highest so that each one overlaps the tier below. With s =
      // 1.2 the top tier runs from 844 to 1048 and the next starts at 964, hidden for 84. Each
      // tier's strip of snow is drawn with it and can be partly covered by the next.
      double top = 1300 - s * (380 - k * 100), half = s * (90 + k * 30);
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + half, top + s * 170);
      cairo_line_to(cr, x - half, top + s * 170);
      cairo_close_path(cr);
      fillOutline(cr, hex(0x7fcfa6), L);
      ellipsePath(cr, x, top + s * 160, half * 0.8, 14);
      fillOnly(cr, ui::white);
    }
  }
  // The flakes are last, so they fall in front of everything; their mixed sizes and opacities give
  // depth.
  for (int i = 0; i < 120; ++i) {
    circlePath(cr, rng.range(0, W), rng.range(0, H), rng.range(3, 9));
    fillOnly(cr, ui::white, rng.range(0.6, 1.0));
  }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The entries carry no names: a drawing is known only by its position, so inserting one
// before the end renumbers those after it.
const std::vector<SceneDraw>& backgroundDrawings() {
  static const std::vector<SceneDraw> list = {bedroom, park,   beach,   dreamy,  nightCity, castle,
                                              cafe,    school, space,   blossom, neonStreet, stage,
                                              underwater, snowyEvening};
  return list;
}

void drawPlainBackground(cairo_t* cr) {
  Rng rng("fondo1");
  verticalGradient(cr, 0, 0, W, H, {hex(0xfff3f8), hex(0xf6ecff), hex(0xeaf6ff)});
  for (double y = 60; y < H; y += 120)
    for (double x = (int(y / 120) % 2) * 60 + 30; x < W; x += 120) {
      // Odd rows shift by half the spacing of 120: y = 60 starts at 30 and y = 180 at 90.
      circlePath(cr, x, y, 12);
      fillOnly(cr, hex(0xffffff), 0.8);
    }
  // The glows are drawn over the dots and tint them in places, which softens the regular pattern.
  bokeh(cr, rng, 0, 0, W, H, 12, hex(0xffd1e6), 220, 0.3);
}

}  // namespace artgen::world
