#pragma once
// Reads every stored value the way the game will and reports each one that
// cannot be read. Used by lanternfay-save's check, set and import.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/save_store.h"

namespace lf {

struct DamagedValue {
  std::string key;
  std::string problem;
};

struct CheckReport {
  std::vector<DamagedValue> damaged;
  // Names in the character list whose key is absent (the game skips them).
  std::vector<std::string> missingCharacters;
  // Keys holding a saved character that the list does not name.
  std::vector<std::string> unlistedRecords;
  int checked = 0;
};

// Every key of the store: every fixed key present, every saved character
// (listed or not), the list's names and the scene's two lists together.
// Reads only; never writes the store.
CheckReport checkStore(SaveStore& store);

// Why `value` cannot be stored under the fixed key `key`, or nothing when it
// fits (also for keys that are not fixed).
std::optional<std::string> fixedKeyProblem(std::string_view key, const StoreValue& value);

// Why the game would not take `name`, an entry of the saved list
// "personajes", as a character (the character-name rule), or nothing.
std::optional<std::string> listedNameProblem(const std::string& name);

// Why the game could not store a character under `key` (the character-name
// rule), or nothing.
std::optional<std::string> characterKeyProblem(const std::string& key);
// "lists \"Mia\" twice" for the first name a list holds twice, or nothing.
std::optional<std::string> duplicateProblem(const std::vector<std::string>& names);
// Whether `value` is XML whose root is a Personaje (readable or not).
bool holdsACharacter(const StoreValue& value);

// Why `value` is not a readable saved character, or nothing.
std::optional<std::string> characterProblem(const StoreValue& value);

// The kind shown for a value: "int" (the store's own integer), "xml " and
// the XML shape it reads as (e.g. "xml int"), or "text".
std::string describeKind(const StoreValue& value);

}  // namespace lf
