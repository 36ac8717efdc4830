#pragma once
// Listener lists: code-added listeners that can be removed again, and the
// control actions that combine scene-data bindings with such listeners.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/args.h"
#include "platform/core/object.h"

namespace lf {

class GameObject;
class BehaviourType;

using ListenerId = std::uint64_t;

template <typename... Ts>
class Signal {
 public:
  using Listener = std::function<void(Ts...)>;

  ListenerId add(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener present when emit starts, even if one removes another.
  void emit(Ts... values) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot) e.fn(values...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

// One binding from the scene data: "Type.operation" on a target object.
struct BoundCall {
  // The object whose behaviour of `type` runs the operation. When empty, the
  // first live behaviour of that type anywhere is used (single instances).
  Ref<GameObject> target;
  std::string typeName;
  std::string operation;
  // Fixed arguments from the scene data.
  Args args;
  // Pass the control's own value (slider value, toggle state, text) instead.
  bool passValue = false;

  // Runs it; false and a logged error when the target or operation is missing.
  bool run(const Args& value) const;
};

// A control's event (a button press, a changed value): scene bindings first,
// then listeners added by code. removeAllListeners leaves the bindings.
template <typename... Ts>
class ActionList {
 public:
  std::vector<BoundCall> bindings;

  ActionList() = default;
  // A copy (a control copied from a template) keeps the scene-data bindings
  // only: listeners added by code belong to the code that added them.
  ActionList(const ActionList& other) : bindings(other.bindings) {}
  ActionList& operator=(const ActionList& other) {
    bindings = other.bindings;
    listeners_.clear();
    return *this;
  }
  ActionList(ActionList&&) = default;
  ActionList& operator=(ActionList&&) = default;

  ListenerId addListener(typename Signal<Ts...>::Listener fn) { return listeners_.add(std::move(fn)); }
  void removeListener(ListenerId id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }
  // The bindings' targets, so a copied control calls into the copy.
  template <typename Visitor>
  void visitRefs(Visitor& visitor) {
    for (auto& b : bindings) visitor.visit(b.target);
  }
  std::size_t listenerCount() const { return listeners_.size(); }

  void invoke(Ts... values) const {
    Args value;
    (pushValue(value, values), ...);
    auto calls = bindings;
    for (auto& call : calls) call.run(value);
    listeners_.emit(values...);
  }

 private:
  template <typename V>
  static void pushValue(Args& args, const V& v) {
    if constexpr (std::is_constructible_v<ArgValue, V>) args.push(ArgValue(v));
  }
  Signal<Ts...> listeners_;
};

}  // namespace lf
