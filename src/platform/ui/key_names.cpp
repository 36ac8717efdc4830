/*
 * Translates between key names and KeyChord values. parseKeyChord reads a name from left to right,
 * collecting modifier bits until the last part, which it looks up in kKeys or takes as a single
 * letter or digit. It hands the result to shortcutChord, the one place where Ctrl with certain
 * letters becomes an editing key. keyChordName goes the other way using the same tables, and
 * knownKeyNames lists kKeys for the unknown-key error, so a new table row reaches all three.
 */
#include "platform/ui/key_names.h"

#include <cctype>
#include <utility>

namespace lf {

namespace {

struct Named {
  const char* name;
  Key key;
};

// The first name of a key is the one keyChordName writes.
constexpr Named kKeys[] = {{"escape", Key::Escape},
                           {"back", Key::Escape},
                           {"enter", Key::Enter},
                           {"return", Key::Enter},
                           {"backspace", Key::Backspace},
                           {"delete", Key::Delete},
                           {"left", Key::Left},
                           {"right", Key::Right},
                           {"up", Key::Up},
                           {"down", Key::Down},
                           {"home", Key::Home},
                           {"end", Key::End},
                           {"tab", Key::Tab},
                           {"space", Key::Space},
                           {"pageup", Key::PageUp},
                           {"pagedown", Key::PageDown},
                           {"f11", Key::F11},
                           {"printscreen", Key::PrintScreen},
                           {"copy", Key::Copy},
                           {"cut", Key::Cut},
                           {"paste", Key::Paste},
                           {"select-all", Key::SelectAll}};

struct Modifier {
  const char* name;
  unsigned bit;
};

// keyChordName writes modifiers in this order, whatever order they were read in: "alt+ctrl+z"
// comes back as "ctrl+alt+z".
constexpr Modifier kModifiers[] = {
    {"ctrl", KeyModifier::Ctrl}, {"shift", KeyModifier::Shift}, {"alt", KeyModifier::Alt}};

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for a negative char other than EOF, which a non-ASCII
  // byte can be.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

KeyChord shortcutChord(Key key, char character, unsigned modifiers) {
  // The character is dropped for these keys, so chords for the same key and modifiers compare
  // equal.
  if (key != Key::Character) return {key, 0, modifiers};
  char c = char(std::tolower(static_cast<unsigned char>(character)));
  // Exactly Ctrl, not merely including it: Ctrl+Shift+C stays a Character chord with 'c', leaving
  // it free as a shortcut of its own.
  if (modifiers == KeyModifier::Ctrl) {
    switch (c) {
      case 'c': return {Key::Copy, 0, modifiers};
      case 'x': return {Key::Cut, 0, modifiers};
      case 'v': return {Key::Paste, 0, modifiers};
      case 'a': return {Key::SelectAll, 0, modifiers};
      default: break;
    }
  }
  return {Key::Character, c, modifiers};
}

// Traced for "ctrl+shift+z": the first two passes set bits 2 and 1, then "z" has no plus after it
// and gives a Character chord with modifiers 3. `error` is written only on failure.
std::optional<KeyChord> parseKeyChord(std::string_view name, std::string& error) {
  unsigned modifiers = 0;
  for (;;) {
    size_t plus = name.find('+');
    // A lone "+" at the end would be the key itself; no key of ours is named so.
    std::string part = lower(name.substr(0, plus));
    // Catches an empty name, a leading or doubled plus, and a trailing one, since "ctrl+" leaves
    // nothing for the next pass.
    if (part.empty()) {
      error = "an empty part in the key \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    // No plus remains, so this part must be the key; every path in this block returns.
    if (plus == std::string_view::npos) {
      for (const Named& k : kKeys)
        if (part == k.name) return shortcutChord(k.key, 0, modifiers);
      bool letterOrDigit = part.size() == 1 && std::isalnum(static_cast<unsigned char>(part[0]));
      if (letterOrDigit) {
        // A letter alone is typed text, not a key press: only a shortcut sends it as a key.
        if (!(modifiers & (KeyModifier::Ctrl | KeyModifier::Alt))) {
          error = "a letter or digit is a key only with ctrl or alt (type it with the type command)";
          return std::nullopt;
        }
        return shortcutChord(Key::Character, part[0], modifiers);
      }
      error = "unknown key \"" + part + "\"; keys are " + knownKeyNames();
      return std::nullopt;
    }
    unsigned bit = 0;
    for (const Modifier& m : kModifiers)
      if (part == m.name) bit = m.bit;
    if (!bit) {
      error = "unknown modifier \"" + part + "\"; modifiers are ctrl, shift and alt";
      return std::nullopt;
    }
    if (modifiers & bit) {
      error = "the modifier \"" + part + "\" is named twice";
      return std::nullopt;
    }
    modifiers |= bit;
    name.remove_prefix(plus + 1);
  }
}

std::string keyChordName(const KeyChord& chord) {
  std::string out;
  // Copy and the others came from Ctrl with a letter; name them as typed.
  std::pair<Key, char> edits[] = {{Key::Copy, 'c'}, {Key::Cut, 'x'}, {Key::Paste, 'v'}, {Key::SelectAll, 'a'}};
  for (const Modifier& m : kModifiers)
    if (chord.modifiers & m.bit) out += std::string(m.name) + "+";
  // Needs Ctrl to be held: Copy with Ctrl is written "ctrl+c", but Copy without it falls through
  // to the table and is written "copy".
  for (auto [key, letter] : edits)
    if (chord.key == key && chord.ctrl()) return out + letter;
  if (chord.key == Key::Character) return out + chord.character;
  for (const Named& k : kKeys)
    if (k.key == chord.key) return out + k.name;
  // Reached only by a key that has no row in kKeys.
  return out + "?";
}

std::string knownKeyNames() {
  std::string out;
  for (const Named& k : kKeys) {
    // The alias is skipped as an entry because it is shown in brackets after "escape"; "enter" and
    // "return" are both listed.
    if (k.key == Key::Escape && std::string_view(k.name) == "back") continue;
    if (!out.empty()) out += ", ";
    out += k.name;
    if (k.key == Key::Escape) out += " (back)";
  }
  return out + ", or ctrl/alt with a letter or digit, modifiers joined by + (ctrl+shift+z)";
}

}  // namespace lf
