#pragma once
// Sweaters, cardigans, hoodies, jackets and vests ("sueter"): a sheet of the
// body part and, for a garment with sleeves, the sleeves as a second picture.

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

CategoryArt sweatersArt();

}  // namespace artgen::clothes
