#pragma once
// Tops ("camiseta").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawTop(cairo_t* cr, const Item& item);
CategoryArt topsArt();

}  // namespace artgen::clothes
