/*
 * Reads numbers out of names, works out the levels a new cat may have and sorts a stored board
 * into records to keep and records to skip. The functions share no state and touch no scene:
 * levelOfPicture and slotNumber both go through numberAfter, and a bad name or record comes back
 * as an empty result or a reason.
 */
#include "merge/niveles.h"

#include <charconv>

#include "merge/merge_names.h"

namespace lf::merge {

std::optional<int> numberAfter(std::string_view name, int skip) {
  if (skip < 0 || name.size() <= std::size_t(skip)) return std::nullopt;
  std::string_view digits = name.substr(std::size_t(skip));
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits too large for an int end here: from_chars reports them out of range and the name counts
  // as having no number.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<int> levelOfPicture(std::string_view pictureName) { return numberAfter(pictureName, kLevelNumberAt); }
std::optional<int> slotNumber(std::string_view slotName) { return numberAfter(slotName, kSlotNumberAt); }
std::string pictureName(int level) { return kPicturePrefix + std::to_string(level); }

std::array<int, 5> candidateLevels(int highest) {
  if (highest < 5) return {0, 0, 0, 0, 0};
  // The gap below the highest level widens at 10: 9 gives 6, 5, 4, 3, 2 while 10 gives 5, 4, 3, 2,
  // 1. Candidates below zero become 0, so 5 gives 2, 1, 0, 0, 0.
  int top = highest < 10 ? highest - 3 : highest - 5;
  std::array<int, 5> out{};
  for (int i = 0; i < 5; ++i) out[std::size_t(i)] = top - i < 0 ? 0 : top - i;
  return out;
}

int candidateEntry(float v) {
  if (v <= 0.05f) return 0;
  if (v <= 0.30f) return 1;
  if (v <= 0.70f) return 2;
  if (v <= 0.95f) return 3;
  return 4;
}

CheckedBoard checkStoredBoard(const std::vector<GatoMerge>& stored, int slotCount, int levelCount) {
  CheckedBoard out;
  std::vector<bool> taken(std::size_t(slotCount > 0 ? slotCount : 0), false);
  for (const GatoMerge& g : stored) {
    // The range check must come first, since the slot number minus one indexes `taken` below.
    if (g.PosicionGato < 1 || g.PosicionGato > slotCount) {
      out.skipped.push_back({g, "slot " + std::to_string(g.PosicionGato) + " is not on the board (1 to " +
                                    std::to_string(slotCount) + ")"});
    } else if (g.NumeroGato < 0 || g.NumeroGato >= levelCount) {
      out.skipped.push_back({g, "level " + std::to_string(g.NumeroGato) + " has no picture (0 to " +
                                    std::to_string(levelCount - 1) + ")"});
    } else if (taken[std::size_t(g.PosicionGato - 1)]) {
      out.skipped.push_back({g, "slot " + std::to_string(g.PosicionGato) + " already holds a cat"});
    } else {
      // Only a kept record takes its slot, so a record skipped for its level leaves the slot to a
      // later one.
      taken[std::size_t(g.PosicionGato - 1)] = true;
      out.cats.push_back(g);
    }
  }
  return out;
}

}  // namespace lf::merge
