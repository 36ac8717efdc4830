#pragma once
// The merge board's rules that need no scene: reading levels and slot numbers
// out of names, the levels a new cat may have, and the check of a stored
// board before it is put back.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/gato_merge.h"

namespace lf::merge {

// The decimal number after the first `skip` characters of `name` (digits
// only, no sign), or nothing when there is none or it does not fit an int.
std::optional<int> numberAfter(std::string_view name, int skip);
// A cat picture's level ("animalCompra_4" -> 4).
std::optional<int> levelOfPicture(std::string_view pictureName);
// A slot's 1-based number ("Espacio_12" -> 12).
std::optional<int> slotNumber(std::string_view slotName);
// The picture (and catalogue item) name of a level.
std::string pictureName(int level);

// The five candidate levels of a new cat when `highest` is the highest level
// reached, entry 0 (the highest candidate) to entry 4.
std::array<int, 5> candidateLevels(int highest);
// Which candidate a uniform value in [0, 1] picks: 5 %, 25 %, 40 %, 25 %, 5 %.
int candidateEntry(float v);

// A stored board record that cannot be put back, and why.
struct SkippedCat {
  GatoMerge record;
  std::string reason;
};
struct CheckedBoard {
  std::vector<GatoMerge> cats;     // in stored order
  std::vector<SkippedCat> skipped;
};
// Keeps the records whose slot is 1..slotCount, whose level is
// 0..levelCount-1, and whose slot no earlier record took.
CheckedBoard checkStoredBoard(const std::vector<GatoMerge>& stored, int slotCount, int levelCount);

}  // namespace lf::merge
