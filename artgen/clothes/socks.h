#pragma once
// Socks, stockings and tights ("calcetines").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawSocks(cairo_t* cr, const Item& item);
CategoryArt socksArt();

}  // namespace artgen::clothes
