#pragma once
// Shoes and boots ("zapatos").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawShoes(cairo_t* cr, const Item& item);
CategoryArt shoesArt();

}  // namespace artgen::clothes
