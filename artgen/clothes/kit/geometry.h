#pragma once
// Path building for garments: smooth outlines through points, left halves
// mirrored into whole symmetric pieces, and the body's width and arm lines
// taken from the shared anatomy so every garment hugs the same figure.

#include <cairo.h>

#include <vector>

#include "character/anatomy.h"

namespace artgen::clothes {

struct Pt {
  double x = 0, y = 0;
  bool corner = false;  // a sharp corner instead of a smooth bend
};

inline Pt corner(double x, double y) { return {x, y, true}; }

// Adds a path through `points` (Catmull-Rom curves, sharp where a point is a corner).
void smoothPath(cairo_t* cr, const std::vector<Pt>& points, bool closed = true);

// `leftHalf` runs from a point on the centre line, round the viewer's left side,
// back to a point on the centre line; the right half is its mirror.
std::vector<Pt> mirrored(const std::vector<Pt>& leftHalf);
// Mirrors a point list about the centre line (keeps the order).
std::vector<Pt> mirrorAll(const std::vector<Pt>& points);

// Half the body's width at height y (torso between neck and thighs).
double torsoHalfWidth(double y);
// Centre x of the left leg at height y, and its half width (thigh to ankle).
double legCentreX(double y);
double legHalfWidth(double y);
// A point on the left arm's centre line at height y (shoulder to wrist).
Pt armPoint(double y);

// Straight-line interpolation.
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Runs `draw` twice: as given, and mirrored about the centre line.
template <typename F>
void bothSides(cairo_t* cr, F&& draw) {
  draw();
  cairo_save(cr);
  cairo_translate(cr, 2 * anatomy::kCenterX, 0);
  cairo_scale(cr, -1, 1);
  draw();
  cairo_restore(cr);
}

}  // namespace artgen::clothes
