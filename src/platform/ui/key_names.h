#pragma once
// Keys by name, as play-through scripts and messages write them: "escape"
// (or "back"), "enter", "tab", "f11", "printscreen", a letter or digit, with
// modifiers before it joined by "+": "ctrl+z", "ctrl+shift+z", "shift+tab".
// A window front-end and a script both turn what was pressed into a chord
// through `shortcutChord`, so Ctrl+C reaches the game as the Copy key from
// either.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/input_event.h"

namespace lf {

// The chord a pressed key makes: the edit keys of input fields (Ctrl+C, X,
// V, A are Copy, Cut, Paste, SelectAll) keep their Ctrl; anything else is
// passed as it is. Letters are folded to lower case.
KeyChord shortcutChord(Key key, char character, unsigned modifiers);

// "ctrl+shift+z" -> the chord; nullopt (and `error` says why) for an
// unknown key or modifier, a doubled modifier or an empty part.
std::optional<KeyChord> parseKeyChord(std::string_view name, std::string& error);

// The chord written as parseKeyChord reads it ("ctrl+shift+z", "f11").
std::string keyChordName(const KeyChord& chord);

// Every key name parseKeyChord knows, for messages ("escape (back), enter, …").
std::string knownKeyNames();

}  // namespace lf
