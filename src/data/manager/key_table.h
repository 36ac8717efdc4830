#pragma once
// Every fixed key the game stores, with the form its value must have. The
// data manager, the character-name rule and the save tool share this table.

#include <string_view>
#include <vector>

namespace lf {

enum class ValueForm {
  NativeInt,  // the store's own integer
  PlainText,  // a text with no XML
  TimeStamp,  // plain text: unsigned decimal ticks, "0" for never
  Xml,        // an XML text of the shape named by `root`
};

struct KeySpec {
  std::string_view key;
  ValueForm form;
  std::string_view root;  // the XML root element for ValueForm::Xml
};

const std::vector<KeySpec>& fixedKeys();

// The entry for `key`, or nullptr when it is not a fixed key (it may then be
// a character's name).
const KeySpec* findFixedKey(std::string_view key);

// Why a name cannot be a character's key, if it cannot.
enum class NameProblem { None, Empty, FixedKey, ControlCharacter };

NameProblem characterNameProblem(std::string_view name);

// Whether a character may be stored under `name`: not empty, not one of the
// fixed keys (it would overwrite that value), no control characters.
inline bool isUsableCharacterName(std::string_view name) {
  return characterNameProblem(name) == NameProblem::None;
}

}  // namespace lf
