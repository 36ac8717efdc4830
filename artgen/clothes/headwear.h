#pragma once
// Hats and hair accessories ("gorro").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawHeadwear(cairo_t* cr, const Item& item);
CategoryArt headwearArt();

}  // namespace artgen::clothes
