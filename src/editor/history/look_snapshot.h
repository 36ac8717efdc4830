#pragma once
// The edited character's look as a record and back: what the edit history
// keeps for each step and what the random look leaves on locked parts.

#include <vector>

#include "data/records/elemento.h"
#include "data/records/personaje.h"

namespace lf {

class ControlJuego;

// The parts and layer order the edited character shows (no name or profile).
Personaje readLook(ControlJuego& editor);

// Shows `look` on the edited character exactly as it was read: items, layer
// order, colours, mirroring and places; the record being edited keeps its
// name and profile.
void showLook(ControlJuego& editor, const Personaje& look);

// Puts each of `parts` back on its layer: the item, its colours, its mirror
// and its place. Other layers are left as they are.
void putParts(ControlJuego& editor, const std::vector<Elemento>& parts);

}  // namespace lf
