#pragma once
// The boundary between the engine and game code. Every call the engine makes
// into a component (lifecycle, every-frame updates, bound operations, delayed
// calls, device answers) goes through guardedCall: an exception that escapes
// the game's code is logged as an error with the object's path, and the frame
// goes on. Damaged stored data, a broken scene file or a language table must
// never end the game.

#include <exception>
#include <string>
#include <string_view>

namespace lf {

class Component;
class GameObject;

// "/Canvas/panel/btnCerrar": the names from the root down.
std::string objectPath(const GameObject& object);

// Logs an exception that escaped `what` of `component` (which may be null).
void reportEscaped(const Component* component, std::string_view what, std::exception_ptr error);

template <typename Fn>
bool guardedCall(const Component* component, std::string_view what, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    reportEscaped(component, what, std::current_exception());
    return false;
  }
}

}  // namespace lf
