#pragma once
// Raw input as a front-end reports it: the pointer (the mouse or the first
// finger, in window pixels with a top-left origin), the wheel, keys, typed
// text and the input method's composition. The event system turns these into
// presses, clicks, drags and typing.

#include <string>

#include "platform/math.h"

namespace lf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// clang-format off
enum class Key {
  Escape,  // the "back" key
  Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab,
  Copy, Cut, Paste, SelectAll,
  Space, PageUp, PageDown, F11, PrintScreen,
  Character  // a letter or digit key held with Ctrl or Alt (a shortcut): KeyChord::character
};
// clang-format on

// Modifier keys held with a key (bits of KeyChord::modifiers).
namespace KeyModifier {
constexpr unsigned Shift = 1, Ctrl = 2, Alt = 4;
}

// A key as pressed: the key, the letter or digit of a Character key
// ('a'-'z', '0'-'9'), and the modifiers held with it.
struct KeyChord {
  Key key = Key::Escape;
  char character = 0;
  unsigned modifiers = 0;

  bool ctrl() const { return modifiers & KeyModifier::Ctrl; }
  bool shift() const { return modifiers & KeyModifier::Shift; }
  bool alt() const { return modifiers & KeyModifier::Alt; }
  // Ctrl (and exactly the other modifiers in `more`) with the letter `c`.
  bool isCtrl(char c, unsigned more = 0) const {
    return key == Key::Character && character == c && modifiers == (KeyModifier::Ctrl | more);
  }
  friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

struct InputEvent {
  enum class Kind { Pointer, Wheel, Key, Text, Composition, Quit, Resize };
  Kind kind = Kind::Pointer;
  TouchPhase phase = TouchPhase::Began;  // Pointer
  Vector2 position;                      // Pointer and Wheel: window pixels, top-left origin
  Vector2 wheel;                         // Wheel: steps, y > 0 away from the player (scrolls up)
  KeyChord chord;                        // Key
  std::string text;                      // Text: UTF-8 typed; Composition: the text being composed
  int cursor = 0;                        // Composition: cursor in code points
  int width = 0, height = 0;             // Resize: the new window size

  static InputEvent pointer(TouchPhase phase, Vector2 windowPixels) {
    InputEvent e;
    e.kind = Kind::Pointer;
    e.phase = phase;
    e.position = windowPixels;
    return e;
  }
  static InputEvent scroll(Vector2 steps, Vector2 windowPixels) {
    InputEvent e;
    e.kind = Kind::Wheel;
    e.wheel = steps;
    e.position = windowPixels;
    return e;
  }
  static InputEvent pressKey(Key key, unsigned modifiers = 0) { return pressKey(KeyChord{key, 0, modifiers}); }
  static InputEvent pressKey(KeyChord chord) {
    InputEvent e;
    e.kind = Kind::Key;
    e.chord = chord;
    return e;
  }
  static InputEvent typed(std::string utf8) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(utf8);
    return e;
  }
  static InputEvent composing(std::string utf8, int cursor) {
    InputEvent e;
    e.kind = Kind::Composition;
    e.text = std::move(utf8);
    e.cursor = cursor;
    return e;
  }
  static InputEvent quit() {
    InputEvent e;
    e.kind = Kind::Quit;
    return e;
  }
  static InputEvent resized(int width, int height) {
    InputEvent e;
    e.kind = Kind::Resize;
    e.width = width;
    e.height = height;
    return e;
  }
};

}  // namespace lf
