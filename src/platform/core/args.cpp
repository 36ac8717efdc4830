/*
 * Reads an operation's arguments by position, each as the type the caller asks for. The index is
 * checked first and then the kind the variant holds, so a missing or unfit argument gives nullopt,
 * or nullptr for an object, and no exception.
 */
#include "platform/core/args.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace lf {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Object: return "object";
  }
  return "?";
}

std::optional<bool> Args::getBool(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (auto* b = std::get_if<bool>(&values_[i])) return *b;
  return std::nullopt;
}

std::optional<int> Args::getInt(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (auto* v = std::get_if<int>(&values_[i])) return *v;
  // A whole float converts: 3.0f gives 3, while 2.5f gives nullopt. NaN and infinity are turned
  // away, and the 2.1e9 bound keeps the cast within int's range, outside which it is undefined.
  if (auto* f = std::get_if<float>(&values_[i]))
    if (std::isfinite(*f) && std::floor(*f) == *f && std::fabs(*f) < 2.1e9f) return int(*f);
  return std::nullopt;
}

std::optional<float> Args::getFloat(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (auto* f = std::get_if<float>(&values_[i])) return *f;
  if (auto* v = std::get_if<int>(&values_[i])) return float(*v);
  return std::nullopt;
}

std::optional<std::string> Args::getString(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&values_[i])) return *s;
  return std::nullopt;
}

GameObject* Args::getObject(std::size_t i) const {
  if (i >= values_.size()) return nullptr;
  if (auto* r = std::get_if<Ref<GameObject>>(&values_[i])) return r->get();
  return nullptr;
}

}  // namespace lf
