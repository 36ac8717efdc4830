/*
 * Turns an exception caught by guardedCall into one error line that names the operation, the
 * component and the object's path, then returns normally so the caller can carry on.
 */
#include "platform/core/guarded_call.h"

#include <typeinfo>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/game_object.h"
#include "platform/services/log.h"

namespace lf {

std::string objectPath(const GameObject& object) {
  std::vector<const GameObject*> chain;
  // Collected from the object up to the root, then joined in reverse so the root comes first.
  for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->name();
  return path;
}

void reportEscaped(const Component* component, std::string_view what, std::exception_ptr error) {
  std::string message;
  try {
    // Rethrowing is the way to reach the type behind an exception_ptr; `error` must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "an exception that is not a std::exception";
  }
  std::string where;
  if (component) {
    if (const auto* b = dynamic_cast<const Behaviour*>(component)) {
      where = std::string(b->type().name());
    } else {
      where = typeid(*component).name();
    }
    if (component->owner()) where += " on \"" + objectPath(*component->owner()) + "\"";
  } else {
    where = "the engine";
  }
  log::error(what, " of ", where, " failed: ", message, " (the game goes on)");
}

}  // namespace lf
