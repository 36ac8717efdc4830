/*
 * Declares the dress drawing function and the dresses' category entry.
 */
#pragma once
// Dresses ("vestido").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawDress(cairo_t* cr, const Item& item);
CategoryArt dressesArt();

}  // namespace artgen::clothes
