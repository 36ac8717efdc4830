/*
 * Carries out what behaviours share through their type's tables of fields and operations: copying,
 * visiting references, calling operations by name and finding scene objects. Delayed calls are
 * checked against the operation table and then handed to the engine's invoke schedule, which is
 * keyed by behaviour and name. Object lookups are checked against the names the type declares
 * before they are resolved. Misuse is logged and reported as false, null or an empty list.
 */
#include "platform/core/behaviour.h"

#include "platform/core/behaviour_type.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/guarded_call.h"
#include "platform/services/log.h"

namespace lf {

std::unique_ptr<Component> Behaviour::clone() const {
  std::unique_ptr<Behaviour> copy = type().create();
  // Only fields in the type's table are carried over; any other member of the copy keeps the value
  // create() gave it.
  for (const FieldInfo& field : type().fields()) field.copy(*copy, *this);
  copy->enabled_ = enabled();
  return copy;
}

void Behaviour::visitRefs(RefVisitor& visitor) {
  for (const FieldInfo& field : type().fields())
    if (field.visitRefs) field.visitRefs(*this, visitor);
}

namespace {
// Checks a name when the call is scheduled, so a wrong one is logged at once and not when the
// delay runs out. Operations with parameters are refused because a scheduled call has no arguments
// to give.
bool checkOperation(const Behaviour& b, const std::string& name) {
  const OperationInfo* op = b.type().findOperation(name);
  if (!op) {
    log::error(b.type().name(), " has no operation named \"", name, "\" (on \"",
               b.owner() ? b.owner()->name() : std::string("?"), "\")");
    return false;
  }
  if (!op->params.empty()) {
    log::error(b.type().name(), ".", name, " takes arguments and cannot be called by name without them");
    return false;
  }
  return true;
}
}  // namespace

void Behaviour::invoke(const std::string& name, float delay) {
  if (!checkOperation(*this, name)) return;
  // A negative delay counts as 0, so at time 10 a delay of -2 is due at 10. The last argument, the
  // repeat rate, is 0 for a single call.
  engine().invokes().schedule(*this, name, engine().time().time + std::max(delay, 0.0f), 0);
}

void Behaviour::invokeRepeating(const std::string& name, float delay, float repeatRate) {
  if (!checkOperation(*this, name)) return;
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(repeatRate > 0)) {
    log::error("invokeRepeating(\"", name, "\"): the repeat rate must be above 0");
    return;
  }
  engine().invokes().schedule(*this, name, engine().time().time + std::max(delay, 0.0f), repeatRate);
}

void Behaviour::cancelInvoke(const std::string& name) { engine().invokes().cancel(*this, name); }
void Behaviour::cancelInvoke() { engine().invokes().cancelAll(*this); }
bool Behaviour::isInvoking(const std::string& name) const { return engine().invokes().pending(*this, name); }
bool Behaviour::isInvoking() const { return engine().invokes().pending(*this); }

void Behaviour::waitForEndOfFrame(std::function<void()> fn) {
  // The callback may run after this behaviour is gone, so it holds a Ref and tests it before
  // calling fn, which may well use the behaviour's members.
  Ref<Behaviour> self(this);
  engine().atEndOfFrame([self, fn = std::move(fn)] {
    if (self && !self->isDestroying()) fn();
  });
}

bool Behaviour::call(std::string_view operation, const Args& args) {
  if (inert_) return false;  // logged once when its scene started
  const OperationInfo* op = type().findOperation(operation);
  if (!op) {
    log::error(type().name(), " has no operation named \"", operation, "\"");
    return false;
  }
  bool fits = false;
  // Two failures are kept apart: guardedCall returning false ends here without a further message,
  // while fits staying false means the operation ran its argument check and refused them.
  if (!guardedCall(this, operation, [&] { fits = op->call(*this, args); })) return false;
  if (!fits) {
    log::error(type().name(), ".", operation, ": the arguments do not fit");
    return false;
  }
  return true;
}

GameObject* Behaviour::lookUp(const ObjectName& name, GameObject* base) const {
  if (!name.suffixSet.empty()) {
    log::error(type().name(), " looks up \"", name.describe(), "\" without the part it adds");
    return nullptr;
  }
  return lookUpBuilt(name, {}, base);
}

std::vector<GameObject*> Behaviour::lookUpAll(const ObjectName& name) const {
  // Only a tag can match several objects; other kinds of name go through lookUp and give a list of
  // one or none.
  if (name.base != ObjectName::Base::Tag) {
    GameObject* one = lookUp(name);
    return one ? std::vector<GameObject*>{one} : std::vector<GameObject*>{};
  }
  std::vector<GameObject*> found;
  if (!type().declares(name)) {
    log::error(type().name(), " looks up \"", name.describe(), "\", which its table does not declare");
    return found;
  }
  for (GameObject* o : engine().allObjects(name.hiddenToo))
    if (o->compareTag(name.path) && !o->isDestroying()) found.push_back(o);
  return found;
}

GameObject* Behaviour::lookUpBuilt(const ObjectName& name, std::string_view suffix, GameObject* base) const {
  if (!type().declares(name)) {
    log::error(type().name(), " looks up \"", name.describe(), "\", which its table does not declare");
    return nullptr;
  }
  if (!name.suffixSet.empty() && !NameSets::holds(name.suffixSet, suffix)) {
    log::error(type().name(), " looks up \"", name.describe(), "\" with \"", suffix, "\", which is not a ",
               name.suffixSet);
    return nullptr;
  }
  // A base passed by the caller wins. Without one, a field-based name starts from the owner, or
  // from the object that the field called name.from refers to; if no such field exists, base stays
  // null.
  if (name.base == ObjectName::Base::Field && !base) {
    if (name.from.empty()) {
      base = owner();
    } else if (const FieldInfo* field = type().findField(name.from)) {
      base = referencedObject(*field, const_cast<Behaviour&>(*this));
    }
  }
  return name.resolveFrom(base, suffix);
}

const Time& Behaviour::time() const { return engine().time(); }

}  // namespace lf
