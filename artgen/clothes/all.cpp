// The clothing family: every garment and accessory category, registered with
// the generator (item sheets plus the panels' thumbnail sheets).

#include "clothes/all.h"

#include "clothes/accessories.h"
#include "clothes/dresses.h"
#include "clothes/headwear.h"
#include "clothes/shoes.h"
#include "clothes/skirts.h"
#include "clothes/socks.h"
#include "clothes/sweaters.h"
#include "clothes/tops.h"
#include "clothes/trousers.h"

namespace artgen::clothes {

std::vector<CategoryArt> allCategories() {
  return {topsArt(), skirtsArt(), dressesArt(), trousersArt(), socksArt(), shoesArt(), sweatersArt(), headwearArt(),
          earringsArt(), glassesArt(), necklacesArt(), bagsArt()};
}

}  // namespace artgen::clothes

ARTGEN_FAMILY(clothes) {
  for (const artgen::clothes::CategoryArt& art : artgen::clothes::allCategories())
    artgen::clothes::addCategory(registry, art);
}
