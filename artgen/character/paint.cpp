/*
 * Paints recolourable parts in neutral tones and plain skin-coloured figures for thumbnails. Parts
 * are traced again for their outline because cairo_fill clears the path. The figures use
 * cairo_fill_preserve instead, so one path serves both steps.
 */
#include "character/paint.h"

#include "character/body.h"

namespace artgen::character {

void colourablePart(cairo_t* cr, const style::Shape& shape, double shadeDx, double shadeDy) {
  cairo_new_path(cr);
  shape(cr);
  style::setColor(cr, style::kNeutral);
  cairo_fill(cr);
  style::celShade(cr, shape, style::kNeutralShade, shadeDx, shadeDy);
  cairo_new_path(cr);
  shape(cr);
  style::setOutline(cr);
  cairo_stroke(cr);
}

namespace {

void softFill(cairo_t* cr) {
  style::setColor(cr, style::kSkin);
  cairo_fill_preserve(cr);
  style::setColor(cr, style::withAlpha(style::kNeutralLine, 0.8));
  cairo_set_line_width(cr, style::kThinLineWidth);
  cairo_stroke(cr);
}

}  // namespace

void ghostHead(cairo_t* cr, bool shoulders) {
  if (shoulders) {
    cairo_save(cr);
    // Cuts the body off below y 760; the restore lifts the clip again before the head is drawn.
    cairo_rectangle(cr, 0, 0, 1000, 760);
    cairo_clip(cr);
    cairo_new_path(cr);
    torsoAndLegsPath(cr);
    softFill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  headPath(cr);
  softFill(cr);
}

void ghostTorso(cairo_t* cr) {
  cairo_new_path(cr);
  torsoAndLegsPath(cr);
  softFill(cr);
  ghostHead(cr);
}

}  // namespace artgen::character
