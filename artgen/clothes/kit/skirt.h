#pragma once
// The skirt builder shared by skirts and dresses: silhouettes from the waist
// down (A-line, pleated, tutu, pencil, circle, tiered, bubble, ball gown...).

#include <cairo.h>

#include "clothes/kit/fabric.h"
#include "clothes/kit/geometry.h"

namespace artgen::clothes {

enum class Skirt { ALine, Pleated, Tutu, Pencil, Circle, Tiered, Bubble, Ballgown, Straight, Mermaid, Wrap };

struct SkirtCut {
  Skirt shape = Skirt::ALine;
  double topY = anatomy::kWaistY;
  double hemY = anatomy::kShortSkirtHemY;
  double hemHalf = 170;  // half width at the hem
};

void skirtPath(cairo_t* cr, const SkirtCut& cut);
// Draws the skirt with its own folds, pleats, tulle or tiers.
void drawSkirt(cairo_t* cr, const SkirtCut& cut, const Fabric& f, Rgb second);
// A waistband along the skirt's top.
void drawWaistband(cairo_t* cr, const SkirtCut& cut, double height, Rgb c);
// Half width of the skirt's side at height y (without tiers).
double skirtHalfAt(const SkirtCut& cut, double y);

}  // namespace artgen::clothes
