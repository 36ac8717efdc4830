/*
 * Draws the bare body and the hands from curves, and offers the outlines of head, torso and arms
 * for other drawing code to clip to or follow. The path functions just add to the current path;
 * drawBody and drawHand fill, shade and outline the result. Shapes are given for the viewer's left
 * half and mirrored about the centre line, either point by point in symmetricPath or by flipping
 * the coordinates in sideTransform. drawBody works from back to front, arms, torso, then head, so
 * that each part covers its joint with the one before.
 */
#include "character/body.h"

#include <vector>

#include "character/anatomy.h"

namespace artgen::character {
namespace {

using anatomy::mirrorX;
using style::Rgb;

struct P {
  double x, y;
};
struct Seg {
  P c1, c2, end;
};

// A path symmetric about the centre line: `start` and every segment describe the
// viewer's left half from top to bottom (start and last end on the centre line);
// the right half is traced back up as its mirror.
void symmetricPath(cairo_t* cr, P start, const std::vector<Seg>& left) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, start.x, start.y);
  for (const Seg& s : left) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.end.x, s.end.y);
  // Going back up, each curve runs from its end to its start, so its control points swap places as
  // well as sides. The chin curve from (392, 542) to (500, 563) returns with controls (530, 563)
  // and (568, 560) and ends at (608, 542).
  for (size_t i = left.size(); i-- > 0;) {
    const P from = i == 0 ? start : left[i - 1].end;
    const Seg& s = left[i];
    cairo_curve_to(cr, mirrorX(s.c2.x), s.c2.y, mirrorX(s.c1.x), s.c1.y, mirrorX(from.x), from.y);
  }
  cairo_close_path(cr);
}

// Mirrors the drawing that follows about the centre line when side > 0.
void sideTransform(cairo_t* cr, double side) {
  if (side > 0) {
    // Sends x to 1000 - x, so 440 lands on 560. It changes the current matrix, so the caller wraps
    // it in cairo_save and cairo_restore.
    cairo_translate(cr, 2 * anatomy::kCenterX, 0);
    cairo_scale(cr, -1, 1);
  }
}

}  // namespace

void headPath(cairo_t* cr, const BodyShape& shape) {
  // Softness moves just the control points of the cheek and jaw curve: at 1 the first goes from x
  // 265 to 259. The ends of the segments stay put.
  const double s = shape.softness;
  symmetricPath(cr, {500, 108},
                {{{368, 108}, {265, 190}, {265, 340}},
                 {{265 - 6 * s, 445}, {318 - 10 * s, 508 + 4 * s}, {392, 542}},
                 {{432, 560}, {470, 563}, {500, 563}}});
}

void torsoAndLegsPath(cairo_t* cr, const BodyShape& shape) {
  const double s = shape.softness, p = shape.petite;
  // Outward shifts, subtracted from the left half's x and mirrored to the right. A build of {1, 0}
  // moves the hip point from x 404 to 396, while {0, 1} moves it in to 407. The feet and the inner
  // edges of the legs do not shift.
  const double hip = 8 * s - 3 * p, thigh = 6 * s - 6 * p, calf = 3 * s - 5 * p;
  symmetricPath(cr, {500, 515},
                {{{480, 515}, {466, 520}, {466, 540}},
                 {{466, 570}, {466, 585}, {466, 598}},
                 {{450, 606}, {410, 604}, {400, 640}},
                 {{396, 670}, {410, 700}, {414, 720}},
                 {{420, 760}, {434, 780}, {434, 800}},
                 {{434, 830}, {402 - hip, 850}, {404 - hip, 895}},
                 {{405 - thigh, 990}, {420 - thigh * 0.5, 1080}, {422 + p * 2, 1135}},
                 {{423 - calf, 1180}, {414 - calf, 1210}, {418 - calf, 1250}},
                 {{422, 1290}, {434, 1310}, {436, 1335}},
                 {{410, 1345}, {402, 1394}, {442, 1397}},
                 {{476, 1400}, {494, 1392}, {490, 1365}},
                 {{488, 1350}, {480, 1342}, {480, 1330}},
                 {{484, 1270}, {490, 1230}, {490, 1200}},
                 {{489, 1170}, {486, 1150}, {488, 1130}},
                 {{492, 1050}, {496, 965}, {500, 940}}});
}

void armPath(cairo_t* cr, double side, const BodyShape& shape) {
  // Added on the outer edge and taken off the inner one, so the arm thins from both sides: at the
  // wrist it spans x 322 to 368, or 326 to 364 at petite 1. The shoulder points stay fixed.
  const double p = shape.petite * 4;
  // Path points are fixed when they are added, so restoring the matrix at the end does not move
  // the arm.
  cairo_save(cr);
  sideTransform(cr, side);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 430, 622);
  cairo_curve_to(cr, 394, 618, 380, 648, 377 + p, 690);
  cairo_curve_to(cr, 372 + p, 730, 346 + p, 762, 338 + p, 800);
  cairo_curve_to(cr, 330 + p, 840, 322 + p, 866, 322 + p, 884);
  cairo_curve_to(cr, 324 + p, 898, 366 - p, 900, 368 - p, 884);
  cairo_curve_to(cr, 372 - p, 860, 382 - p, 802, 390 - p, 772);
  cairo_curve_to(cr, 398 - p, 742, 410, 700, 416, 680);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void drawBody(cairo_t* cr, const BodyShape& shape, Rgb skin) {
  const Rgb shade = style::darker(skin, 0.13);
  const Rgb deep = style::darker(skin, 0.24);
  for (double side : {-1.0, 1.0}) {
    const style::Shape arm = [&](cairo_t* c) { armPath(c, side, shape); };
    cairo_new_path(cr);
    arm(cr);
    style::setColor(cr, skin);
    cairo_fill(cr);
    // The arm's far side and its top (under the shoulder) are shaded.
    style::celShade(cr, arm, shade, side < 0 ? 14 : -14, -10);
    arm(cr);
    style::setOutline(cr);
    cairo_stroke(cr);
  }

  const style::Shape torso = [&](cairo_t* c) { torsoAndLegsPath(c, shape); };
  cairo_new_path(cr);
  torso(cr);
  style::setColor(cr, skin);
  cairo_fill(cr);
  style::celShade(cr, torso, shade, -16, -6);
  // The neck sits in the head's shadow.
  cairo_save(cr);
  cairo_new_path(cr);
  torso(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Reaches from y 510 to 610 and is clipped to the torso. The head, drawn later, covers the part
  // above the chin.
  style::ellipse(cr, 500, 560, 70, 50);
  style::setColor(cr, deep);
  cairo_fill(cr);
  cairo_restore(cr);
  style::highlight(cr, torso, 470, 700, 40, 60, 0.25);
  cairo_new_path(cr);
  torso(cr);
  style::setOutline(cr);
  cairo_stroke(cr);

  // Soft details: collarbones, belly button, knees.
  const Rgb detail = style::withAlpha(style::darker(skin, 0.45), 0.55);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    sideTransform(cr, side);
    cairo_new_path(cr);
    cairo_move_to(cr, 440, 628);
    cairo_curve_to(cr, 452, 634, 466, 634, 478, 630);
    style::detailLine(cr, detail, style::kThinLineWidth);
    cairo_move_to(cr, 440, 1128);
    cairo_curve_to(cr, 448, 1138, 462, 1138, 470, 1128);
    style::detailLine(cr, detail, style::kThinLineWidth);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 494, 830);
  cairo_curve_to(cr, 497, 838, 503, 838, 506, 830);
  style::detailLine(cr, detail, style::kThinLineWidth);

  // The head must come after the torso, because the neck path starts at y 515, above the chin at
  // 563.
  const style::Shape head = [&](cairo_t* c) { headPath(c, shape); };
  cairo_new_path(cr);
  head(cr);
  style::setColor(cr, skin);
  cairo_fill(cr);
  style::celShade(cr, head, shade, -18, 10);
  style::highlight(cr, head, 400, 250, 110, 80, 0.35);
  cairo_new_path(cr);
  head(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
  // A tiny nose.
  cairo_new_path(cr);
  cairo_move_to(cr, anatomy::kNose.x - 5, anatomy::kNose.y);
  cairo_curve_to(cr, anatomy::kNose.x - 2, anatomy::kNose.y + 5, anatomy::kNose.x + 2,
                 anatomy::kNose.y + 5, anatomy::kNose.x + 5, anatomy::kNose.y);
  style::detailLine(cr, detail, style::kThinLineWidth);
}

void drawHand(cairo_t* cr, double side, Rgb skin, double peek) {
  const anatomy::Point c = anatomy::kHandLeft;
  cairo_save(cr);
  sideTransform(cr, side);
  // At peek 0.55 the visible part starts at y 915 - 40 + 20.9 = 895.9; at 1 it starts at 913, just
  // above the hand's centre. The matrix is already mirrored, so the same numbers serve the right
  // hand.
  if (peek > 0) {
    // Only what shows below a sleeve cuff.
    cairo_rectangle(cr, c.x - 80, c.y - 40 + peek * 38, 160, 200);
    cairo_clip(cr);
  }
  const style::Shape hand = [&](cairo_t* k) {
    style::ellipse(k, c.x, c.y, 28, 35);
  };
  const style::Shape thumb = [&](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, c.x + 22, c.y - 8);
    cairo_rotate(k, -0.5);
    style::ellipse(k, 0, 0, 10, 18);
    cairo_restore(k);
  };
  // The thumb goes first so the mitten hides its inner end and outline.
  cairo_new_path(cr);
  thumb(cr);
  style::fillAndOutline(cr, skin);
  cairo_new_path(cr);
  hand(cr);
  style::setColor(cr, skin);
  cairo_fill(cr);
  style::celShade(cr, hand, style::darker(skin, 0.13), 9, -6);
  hand(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
  // Finger lines.
  const Rgb detail = style::withAlpha(style::darker(skin, 0.45), 0.6);
  for (double dx : {-9.0, 5.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x + dx, c.y + 33);
    cairo_line_to(cr, c.x + dx + 1, c.y + 18);
    style::detailLine(cr, detail, style::kThinLineWidth);
  }
  cairo_restore(cr);
}

}  // namespace artgen::character
