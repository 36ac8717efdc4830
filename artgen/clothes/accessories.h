#pragma once
// Small accessories: earrings ("aretes"), glasses ("lentes"), necklaces
// ("collar") and bags ("bolsa").

#include <cairo.h>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

CategoryArt earringsArt();
CategoryArt glassesArt();
CategoryArt necklacesArt();
CategoryArt bagsArt();

}  // namespace artgen::clothes
