#include "platform/core/behaviour_type.h"

#include <map>

#include "platform/services/log.h"

namespace lf {

bool OperationInfo::accepts(const Args& args) const {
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

namespace BehaviourRegistry {
namespace {
std::map<std::string, const BehaviourType*, std::less<>>& table() {
  static std::map<std::string, const BehaviourType*, std::less<>> t;
  return t;
}
}  // namespace

void add(const BehaviourType& type) {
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
