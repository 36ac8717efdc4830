#pragma once
// Small themed motifs and trims shared by every garment: prints (bats, crosses,
// sakura, bolts, circuits) and hardware (buttons, studs, gems, pearls, zips).

#include <cairo.h>

#include "core/style.h"

namespace artgen::clothes {

using style::Rgb;

void sakura(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre);
void bat(cairo_t* cr, double cx, double cy, double width, Rgb c);
void cross(cairo_t* cr, double cx, double cy, double height, Rgb c, bool outlined = false);
void bolt(cairo_t* cr, double cx, double cy, double height, Rgb c, bool outlined = false);
void circuit(cairo_t* cr, const style::Shape& shape, style::Area area, Rgb line, Rgb node,
             double spacing);

// Hardware, filled and outlined.
void button(cairo_t* cr, double cx, double cy, double r, Rgb c);
void stud(cairo_t* cr, double cx, double cy, double r, Rgb metal);
void spike(cairo_t* cr, double cx, double cy, double r, Rgb metal);  // a cone pointing down
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c);
void pearl(cairo_t* cr, double cx, double cy, double r);
void heartCharm(cairo_t* cr, double cx, double cy, double size, Rgb c);
void starCharm(cairo_t* cr, double cx, double cy, double size, Rgb c);
void crown(cairo_t* cr, double cx, double baseY, double width, double height, Rgb gold, Rgb jewel);
void bell(cairo_t* cr, double cx, double cy, double r, Rgb gold);
void moon(cairo_t* cr, double cx, double cy, double r, Rgb c);
void skull(cairo_t* cr, double cx, double cy, double r, Rgb c);
void cherries(cairo_t* cr, double cx, double cy, double r);
void strawberry(cairo_t* cr, double cx, double cy, double r);
// A vertical zip from y0 to y1 at x.
void zipper(cairo_t* cr, double x, double y0, double y1, Rgb metal);
// Criss-cross corset lacing between y0 and y1, half width w, around x.
void lacing(cairo_t* cr, double x, double y0, double y1, double w, Rgb cord);
// A row of studs along a line.
void studRow(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double r, Rgb metal);
// A dashed stitching line along a polyline of two points.
void stitches(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c);
// A glowing neon line (soft halo, bright core) along the current path; clears it.
void neon(cairo_t* cr, Rgb glow, double width = 6);

}  // namespace artgen::clothes
