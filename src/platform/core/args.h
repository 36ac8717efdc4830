#pragma once
// Arguments passed to a behaviour's named operation: from a button binding
// in the scene data, from a control's changed value, or none for delayed calls.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/object.h"

namespace lf {

class GameObject;

using ArgValue = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

// Kinds of parameter an operation takes (for checking bindings at load time).
enum class ArgKind { None, Bool, Int, Float, String, Object };
const char* argKindName(ArgKind kind);

class Args {
 public:
  Args() = default;
  Args(std::initializer_list<ArgValue> values) : values_(values) {}
  explicit Args(std::vector<ArgValue> values) : values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  const ArgValue& operator[](std::size_t i) const { return values_[i]; }
  void push(ArgValue v) { values_.push_back(std::move(v)); }

  // Typed reads; nullopt when the argument is missing or of another kind.
  // An int reads as a float; a whole float reads as an int.
  std::optional<bool> getBool(std::size_t i) const;
  std::optional<int> getInt(std::size_t i) const;
  std::optional<float> getFloat(std::size_t i) const;
  std::optional<std::string> getString(std::size_t i) const;
  GameObject* getObject(std::size_t i) const;

 private:
  std::vector<ArgValue> values_;
};

}  // namespace lf
