#pragma once
// Button tiles: the rounded, softly shadowed shapes that carry glyphs.

#include <cairo.h>

#include <string_view>

#include "world/paint.h"

namespace artgen::world {

// A round glossy button of the given colour with `glyph` inside, filling a size x size box.
void roundButton(cairo_t* cr, double size, Rgb color, std::string_view glyph);
// A rounded-square card (white, soft shadow) filling a w x h box.
void card(cairo_t* cr, double w, double h, Rgb fill, Rgb rim, double radius);
// A pill-shaped button filling a w x h box.
void pill(cairo_t* cr, double w, double h, Rgb color);
// Draws a glyph centred at (cx, cy) scaled to `size` units.
void placeGlyph(cairo_t* cr, std::string_view glyph, double cx, double cy, double size);

}  // namespace artgen::world
