#pragma once
// A pasted code becomes a new character of the library: one rule for the
// game's "paste code" and lanternfay-save's from-code, so both refuse the
// same names and store the same record.

#include <optional>
#include <string>
#include <string_view>

#include "data/codes/character_code.h"
#include "data/names/nombres.h"

namespace lf {
class ManejadorDatos;
}

namespace lf::codes {

// Why `name` cannot be given to a new character: the name rule's refusal,
// or that a character (or any stored key) already has it.
struct NewNameProblem {
  biblioteca::Rechazo refused = biblioteca::Rechazo::Ninguno;
  bool taken = false;
  explicit operator bool() const { return taken || refused != biblioteca::Rechazo::Ninguno; }
  // In English, for the log and the save tool.
  std::string describe(std::string_view name) const;
};

NewNameProblem newNameProblem(ManejadorDatos& manager, const std::string& name);

// The name the code was copied under when a new character may take it,
// else nothing (the player is asked for one either way).
std::optional<std::string> suggestedName(ManejadorDatos& manager, const Personaje& fromCode);

// Stores the record as the new character `name` (record, list entry and
// the count of characters made, as a save does). Returns the problem and
// writes nothing when the name cannot be given.
NewNameProblem storeAsNewCharacter(ManejadorDatos& manager, Personaje record, const std::string& name);

}  // namespace lf::codes
