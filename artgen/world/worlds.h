#pragma once
// The bubble minigame's pictures: worlds, select buttons, bubbles and their pop.

#include "core/art.h"

namespace artgen::world {

inline constexpr double kWorldBox = 600;
inline constexpr double kBubbleBox = 256;

void addWorlds(Registry& registry);

}  // namespace artgen::world
