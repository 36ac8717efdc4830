/*
 * Declares the skirt drawing function and the skirts' category entry.
 */
#pragma once
// Skirts ("falda").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

void drawSkirtItem(cairo_t* cr, const Item& item);
CategoryArt skirtsArt();

}  // namespace artgen::clothes
