/*
 * Resolves a binding by name on every run: the type from the registry, then a behaviour on the
 * target or, without a target, in the current engine, and finally the operation.
 */
#include "platform/core/signal.h"

#include "platform/core/behaviour_type.h"
#include "platform/core/engine.h"
#include "platform/services/log.h"

namespace lf {

bool BoundCall::run(const Args& value) const {
  const BehaviourType* type = BehaviourRegistry::find(typeName);
  if (!type) {
    log::error("Binding ", typeName, ".", operation, ": no behaviour type named \"", typeName, "\"");
    return false;
  }
  Component* found = nullptr;
  if (target)
    found = target->getComponent(*type);
  else if (Engine* e = Engine::currentOrNull())
    found = e->findBehaviour(*type);
  // A null stays null through the cast, so a failed search and a missing engine share one error.
  auto* behaviour = dynamic_cast<Behaviour*>(found);
  if (!behaviour) {
    log::error("Binding ", typeName, ".", operation, ": no ", typeName, " found",
               target ? " on \"" + target->name() + "\"" : std::string());
    return false;
  }
  return behaviour->call(operation, passValue ? value : args);
}

}  // namespace lf
