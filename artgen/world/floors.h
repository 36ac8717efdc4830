#pragma once
// Scene floors and text-sticker boxes.

#include "core/art.h"

namespace artgen::world {

void addFloorsAndTextBoxes(Registry& registry);

}  // namespace artgen::world
