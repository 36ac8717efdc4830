// The interface, scene and minigame families that register through one call each.
#include "core/art.h"
#include "world/boards.h"
#include "world/cats.h"
#include "world/floors.h"
#include "world/interface.h"
#include "world/shell.h"
#include "world/stickers.h"
#include "world/worlds.h"

ARTGEN_FAMILY(world_minigames) {
  artgen::world::addCats(registry);
  artgen::world::addWorlds(registry);
  artgen::world::addStickers(registry);
  artgen::world::addFloorsAndTextBoxes(registry);
  artgen::world::addInterface(registry);
  artgen::world::addShell(registry);
  artgen::world::addBoards(registry);
}
