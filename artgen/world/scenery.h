#pragma once
// Pieces of scenery shared by the backgrounds, floors and world pictures.

#include <cairo.h>

#include "core/random.h"
#include "world/paint.h"

namespace artgen::world {

// Fills (x, y, w, h) with a vertical gradient through the given stops (top to bottom).
void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      std::initializer_list<Rgb> stops);
// A fluffy cloud centred at (cx, cy), about 2.2 * s wide.
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha = 0.95);
// A soft rolling hill: an ellipse cap of colour `c` rising to `top` at centre cx.
void hill(cairo_t* cr, double cx, double top, double rx, double bottom, Rgb c, double line);
// A round cartoon tree whose trunk stands on (x, groundY).
void tree(cairo_t* cr, double x, double groundY, double s, Rgb leaves, double line);
// Scattered twinkles and dots inside an area.
void starField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count,
               double maxSize, double alpha = 1.0);
// Soft round glows (bokeh) in a colour.
void bokeh(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c,
           double maxRadius, double alpha = 0.25);
// A window with frame, panes and curtains; `sky` paints the view.
void framedWindow(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Rgb curtain,
                  Rgb skyTop, Rgb skyBottom, double line);
// A perspective floor of planks, tiles or plain colour from `horizon` down to `bottom`.
void woodFloor(cairo_t* cr, double w, double horizon, double bottom, Rgb wood, double line);
void tileFloor(cairo_t* cr, double w, double horizon, double bottom, Rgb a, Rgb b, int columns,
               double line);

}  // namespace artgen::world
