#pragma once
// Trousers and shorts ("pantalones").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawTrousersItem(cairo_t* cr, const Item& item);
CategoryArt trousersArt();

}  // namespace artgen::clothes
