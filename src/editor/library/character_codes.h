#pragma once
// Character codes in the library: "copy code" on a character's card puts her
// code on the clipboard; the "paste code" button makes a new character of the
// code on the clipboard, asking for her name with the library's name rules
// (a name a character already has is refused). Every answer is told through
// the confirmation panel; a damaged or foreign code changes nothing.

#include <string>

#include "data/records/personaje.h"

namespace lf {

class ControlJuego;

// Made for one press: the questions it asks hold the editor, not the helper.
class CharacterCodes {
 public:
  explicit CharacterCodes(ControlJuego& editor) : editor_(editor) {}

  void copy(const std::string& name);
  void paste();

 private:
  // The name question for a pasted record; `message` says what was wrong
  // with the last name tried (the plain question when empty).
  void askName(const Personaje& record, const std::string& message);
  void store(const Personaje& record);
  void tell(const std::string& title, const std::string& message);

  ControlJuego& editor_;
};

}  // namespace lf
