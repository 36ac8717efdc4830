// The clothing family: every garment and accessory category, registered with
// the generator (item sheets plus the panels' thumbnail sheets).

#include "clothes/all.h"

#include "clothes/dresses.h"
#include "clothes/skirts.h"
#include "clothes/tops.h"

namespace artgen::clothes {

std::vector<CategoryArt> allCategories() {
  return {topsArt(), skirtsArt(), dressesArt()};
}

}  // namespace artgen::clothes

ARTGEN_FAMILY(clothes) {
  for (const artgen::clothes::CategoryArt& art : artgen::clothes::allCategories())
    artgen::clothes::addCategory(registry, art);
}
