#pragma once
// Small drawing helpers shared by the character families.

#include <cairo.h>

#include "character/anatomy.h"
#include "core/style.h"

namespace artgen::character {

// Runs `paint(side)` for the viewer's left side (-1) as drawn, then for the right
// side (+1) mirrored about the body's centre line.
template <typename Paint>
void mirrored(cairo_t* cr, Paint paint) {
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    if (side > 0) {
      cairo_translate(cr, 2 * anatomy::kCenterX, 0);
      cairo_scale(cr, -1, 1);
    }
    paint(side);
    cairo_restore(cr);
  }
}

// Fills the current path of a colourable part in `base`, adds a cel shade of
// `shape` (towards the bottom right), a soft gloss and the outline.
void colourablePart(cairo_t* cr, const style::Shape& shape, double shadeDx = -16,
                    double shadeDy = -12);

// Plain stand-ins for thumbnails: a bare head (with the neck and shoulders when
// `shoulders`), or the bare torso, in skin with a soft outline and no face.
void ghostHead(cairo_t* cr, bool shoulders = false);
void ghostTorso(cairo_t* cr);

}  // namespace artgen::character
