/*
 * Answers the look-ups behind the behaviour tables: operations, fields and declared names by
 * linear search, name sets and registered types through sorted maps. resolveFrom turns an
 * ObjectName into an object, asking the current engine for scene and tag names and walking down
 * from a given object for the rest. Field references are read through a visitor that reduces each
 * one to its GameObject. The name sets and the registry are process-wide and take no lock.
 */
#include "platform/core/behaviour_type.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/log.h"

namespace lf {

bool OperationInfo::accepts(const Args& args) const {
  // Surplus arguments are let through, as callWith does; only missing or unfitting ones refuse the
  // call.
  if (args.size() < params.size()) return false;
  for (std::size_t i = 0; i < params.size(); ++i) {
    bool ok = false;
    switch (params[i]) {
      case ArgKind::None: ok = true; break;
      case ArgKind::Bool: ok = args.getBool(i).has_value(); break;
      case ArgKind::Int: ok = args.getInt(i).has_value(); break;
      case ArgKind::Float: ok = args.getFloat(i).has_value(); break;
      case ArgKind::String: ok = args.getString(i).has_value(); break;
      case ArgKind::Object:
        // An empty argument stands for a null object, which an object parameter takes.
        ok = std::holds_alternative<Ref<GameObject>>(args[i]) || std::holds_alternative<std::monostate>(args[i]);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

const OperationInfo* BehaviourType::findOperation(std::string_view name) const {
  for (auto& op : operations_)
    if (op.name == name) return &op;
  return nullptr;
}

const FieldInfo* BehaviourType::findField(std::string_view name) const {
  for (auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

bool BehaviourType::declares(const ObjectName& name) const {
  for (const ObjectName& n : lookedUp_)
    if (n == name) return true;
  return false;
}

// Works on the operation added last, so one must exist already. The set's name is kept as a view,
// so its text must outlive the table.
void BehaviourType::restrictLastOperationArgument(std::size_t index, std::string_view set) {
  OperationInfo& op = operations_.back();
  if (index >= op.params.size() || op.params[index] != ArgKind::String)
    throw std::logic_error(name_ + "." + op.name + ": parameter " + std::to_string(index) +
                           " is not a text, so no name set can restrict it");
  // Grows only as far as needed: restricting index 2 first gives three entries, with 0 and 1 left
  // empty, meaning any text goes.
  if (op.argSets.size() <= index) op.argSets.resize(index + 1);
  op.argSets[index] = set;
}

std::string ObjectName::describe() const {
  std::string built = suffixSet.empty() ? std::string() : "<" + std::string(suffixSet) + ">";
  switch (base) {
    case Base::Scene: return std::string(path) + built;
    case Base::Field:
      return (from.empty() ? std::string("(own object)") : std::string(from)) + (anyDepth ? "/…/" : "/") +
             std::string(path) + built;
    case Base::Template: return std::string(from) + "/…/" + std::string(path) + built;
    case Base::Tag: return "tagged " + std::string(path);
  }
  return std::string(path);
}

GameObject* ObjectName::resolveFrom(GameObject* start, std::string_view suffix) const {
  // Kept in a named string so that the view below has storage to point into until the function
  // returns.
  const std::string whole = std::string(path) + std::string(suffix);
  const std::string_view full = whole;
  if (base == Base::Scene || base == Base::Tag) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    if (base == Base::Tag) {
      if (!hiddenToo) return engine->findWithTag(full);
      for (GameObject* o : engine->allObjects(true))
        if (o->compareTag(full) && !o->isDestroying()) return o;
      return nullptr;
    }
    if (!hiddenToo) return engine->find(full);
    std::size_t slash = full.find('/');
    std::string_view first = full.substr(0, slash);
    // Several objects may share the first name, so for "a/b" an a without the child b does not end
    // the search; the next a is tried.
    for (GameObject* o : engine->allObjects(true)) {
      if (o->name() != first || o->isDestroying()) continue;
      if (slash == std::string_view::npos) return o;
      if (GameObject* found = o->findChild(full.substr(slash + 1))) return found;
    }
    return nullptr;
  }
  if (!start) return nullptr;
  if (!anyDepth) return start->findChild(full);
  std::size_t slash = full.find('/');
  // anyDepth covers the first step only: "a/b" takes the first descendant a and then follows b
  // from there, giving null if that a lacks it.
  GameObject* first = start->findDescendant(full.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->findChild(full.substr(slash + 1));
}

namespace {
std::map<std::string, std::vector<std::string>, std::less<>>& nameSets() {
  // Built on first use, so it is ready whenever define runs; std::less<> lets find search with a
  // string_view without making a string.
  static std::map<std::string, std::vector<std::string>, std::less<>> sets;
  return sets;
}
}  // namespace

void NameSets::define(std::string name, std::vector<std::string> members) {
  nameSets()[std::move(name)] = std::move(members);
}

const std::vector<std::string>* NameSets::find(std::string_view name) {
  auto it = nameSets().find(name);
  return it == nameSets().end() ? nullptr : &it->second;
}

bool NameSets::holds(std::string_view set, std::string_view member) {
  const std::vector<std::string>* members = find(set);
  return members && std::find(members->begin(), members->end(), member) != members->end();
}

namespace {
// Collects the objects a field's references name (null for unset ones).
class ObjectCollector : public RefVisitor {
 public:
  void visit(RefBase& ref) override {
    Object* o = ref.object();
    // Pushes one entry per reference, null included, so that referenceSet notices a single unset
    // element in a list.
    if (auto* object = dynamic_cast<GameObject*>(o)) objects.push_back(object);
    else if (auto* component = dynamic_cast<Component*>(o)) objects.push_back(component->owner());
    else objects.push_back(nullptr);
  }
  std::vector<GameObject*> objects;
};

std::vector<GameObject*> objectsOf(const FieldInfo& field, Behaviour& behaviour) {
  ObjectCollector collector;
  // Plain fields have no visitor, and calling an empty std::function would throw; they yield an
  // empty list, which referenceSet counts as unset.
  if (field.visitRefs) field.visitRefs(behaviour, collector);
  return collector.objects;
}
}  // namespace

bool referenceSet(const FieldInfo& field, Behaviour& behaviour) {
  std::vector<GameObject*> objects = objectsOf(field, behaviour);
  if (objects.empty()) return false;
  for (GameObject* o : objects)
    if (!o) return false;
  return true;
}

GameObject* referencedObject(const FieldInfo& field, Behaviour& behaviour) {
  std::vector<GameObject*> objects = objectsOf(field, behaviour);
  return objects.empty() ? nullptr : objects.front();
}

namespace BehaviourRegistry {
namespace {
std::map<std::string, const BehaviourType*, std::less<>>& table() {
  static std::map<std::string, const BehaviourType*, std::less<>> t;
  return t;
}
}  // namespace

void add(const BehaviourType& type) {
  // Stores the address, so the type must outlive its use here, as the static in staticType does. A
  // name already taken keeps its first type; adding the same type again is silent.
  auto [it, inserted] = table().emplace(type.name(), &type);
  if (!inserted && it->second != &type) log::error("Two behaviour types are named \"", type.name(), "\"");
}

const BehaviourType* find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second;
}

std::vector<const BehaviourType*> all() {
  std::vector<const BehaviourType*> out;
  for (auto& [name, type] : table()) out.push_back(type);
  return out;
}
}  // namespace BehaviourRegistry

}  // namespace lf
