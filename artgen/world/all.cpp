// The interface, scene and minigame families that register through one call each.
#include "core/art.h"
#include "world/cats.h"

ARTGEN_FAMILY(world_minigames) {
  artgen::world::addCats(registry);
}
