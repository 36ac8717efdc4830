#pragma once
// Cloth: a base colour with an optional printed pattern, painted into a garment
// piece with the house cel shade and outline.

#include <cairo.h>

#include "core/style.h"

namespace artgen::clothes {

using style::Rgb;
using style::Shape;

enum class Print {
  Plain, Stripes, Pinstripes, Diagonal, Dots, BigDots, Plaid, Checks, Stars, Hearts,
  Flowers, Sakura, Bats, Crosses, Circuit, Lightning, Waves, Denim, Leather, Fishnet,
  Count
};

struct Fabric {
  Rgb base;
  Print print = Print::Plain;
  Rgb ink = style::kWhite;   // pattern colour
  Rgb ink2 = style::kWhite;  // second pattern colour (plaid, circuits)
  double scale = 1;          // pattern size multiplier
};

inline Fabric plain(Rgb c) { return {c}; }
inline Fabric printed(Rgb c, Print p, Rgb ink, double scale = 1) { return {c, p, ink, ink, scale}; }
inline Fabric printed2(Rgb c, Print p, Rgb ink, Rgb ink2, double scale = 1) { return {c, p, ink, ink2, scale}; }

// Paints the pattern of `f` inside `shape` (after the base fill).
void paintPrint(cairo_t* cr, const Shape& shape, const Fabric& f);

// A whole garment piece: base, pattern, soft cel shade, gloss, outline.
void piece(cairo_t* cr, const Shape& shape, const Fabric& f, double shadeOffset = 20);

// A flat piece with outline only (small trims: cuffs, straps, pockets).
void flat(cairo_t* cr, const Shape& shape, Rgb c);

// A soft crease line (folds, seams) in a darker tone of `c`.
void crease(cairo_t* cr, Rgb c, double width = style::kThinLineWidth);

// The extents of a shape (x, y, w, h).
style::Area extentsOf(cairo_t* cr, const Shape& shape);

}  // namespace artgen::clothes
