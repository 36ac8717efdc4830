#include "character/paint.h"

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

}  // namespace artgen::character
