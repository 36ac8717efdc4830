/*
 * Turns drawing callbacks into square thumbnails, either cropped to fill an outlined card or
 * shrunk whole inside a margin. Both functions hand render a closure that sets up the transform
 * and then calls the callback in the drawing's own coordinates.
 */
#include "world/thumbnails.h"

#include <algorithm>

#include "world/paint.h"

namespace artgen::world {

Picture framedThumbnail(const std::string& name, const std::function<void(cairo_t*)>& draw,
                        double x, double y, double w, double h) {
  return render(name, kThumbBox, kThumbBox, kThumbPpu, [&](cairo_t* cr) {
    const double m = 14, r = 36, inner = kThumbBox - 2 * m, line = 5;
    softShadow(cr, [&] { roundedRect(cr, m, m + 4, inner, inner, r); }, 0, 4, 6);
    cairo_save(cr);
    roundedRect(cr, m, m, inner, inner, r);
    cairo_clip(cr);
    // The larger ratio covers the card: a 400 x 200 region gets s = 1.14 and becomes 456 wide, so
    // the clip trims 114 from both sides.
    double s = std::max(inner / w, inner / h);
    cairo_translate(cr, m + (inner - w * s) / 2, m + (inner - h * s) / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -x, -y);
    draw(cr);
    cairo_restore(cr);
    roundedRect(cr, m + 5, m + 5, inner - 10, inner - 10, r - 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundedRect(cr, m, m, inner, inner, r);
    strokeOutline(cr, line);
  });
}

Picture looseThumbnail(const std::string& name, const std::function<void(cairo_t*)>& draw,
                       double box) {
  return render(name, kThumbBox, kThumbBox, kThumbPpu, [&](cairo_t* cr) {
    const double m = 12, s = (kThumbBox - 2 * m) / box;
    cairo_translate(cr, m, m);
    cairo_scale(cr, s, s);
    draw(cr);
  });
}

}  // namespace artgen::world
