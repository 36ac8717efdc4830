#pragma once
// Interface pieces: locked-item overlay, panels, bars, coin, gift, chest, merge board.

#include "core/art.h"

namespace artgen::world {

void addInterface(Registry& registry);

}  // namespace artgen::world
