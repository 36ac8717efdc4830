#pragma once
// The game's sound effects and music, synthesised.

#include <string>
#include <vector>

#include "core/art.h"

namespace artgen::sound {

// Every sound the game plays, by name ("Audio/<name>.ogg").
const std::vector<std::string>& soundNames();
void addSounds(Registry& registry);

}  // namespace artgen::sound
