#pragma once
// Backdrops and pieces of the two minigame screens.

#include "core/art.h"

namespace artgen::world {

void addBoards(Registry& registry);

}  // namespace artgen::world
