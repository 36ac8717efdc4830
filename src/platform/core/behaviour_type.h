#pragma once
// The one table per behaviour class: its name, how to make one, its named
// operations (for button bindings and delayed calls) and its fields (set from
// scene data, copied by instantiate, remapped when they are references).
//
//   class UIManager : public lf::Behaviour {
//     LF_BEHAVIOUR(UIManager)
//    public:
//     static void describe(lf::TypeBuilder<UIManager>& t) {
//       t.operation("abrirTienda", &UIManager::abrirTienda);
//       t.field("_panelStart", &UIManager::_panelStart);
//       t.required("_panelTienda", &UIManager::_panelTienda);
//       t.looksUp(kPanelOpciones);
//     }
//     // The objects the code finds by name, one place to read them.
//     static constexpr lf::ObjectName kPanelOpciones = lf::ObjectName::inScene("PanelOpciones");
//     ...
//   };
//   lf::registerBehaviour<UIManager>();   // once, from the program's setup
//
// Nothing registers itself: the game calls registerBehaviour explicitly.
//
// A required reference left unset is reported by --check-scenes with the file
// and object path; at run time the behaviour is then logged once and stays
// inert (never started, updated or called). A declared name is checked
// against every scene and template using the type, and code finds it through
// Behaviour::lookUp, which refuses names the table does not declare.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/args.h"
#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"

namespace lf {

struct OperationInfo {
  std::string name;
  std::vector<ArgKind> params;
  // Runs the operation; false when the arguments do not fit (nothing runs).
  std::function<bool(Behaviour&, const Args&)> call;
  // For each text parameter that must name a member of a name set (see
  // NameSets), the set's name; empty where any text goes. Checked for every
  // binding in scene data.
  std::vector<std::string_view> argSets;
  bool accepts(const Args& args) const;
};

struct FieldInfo {
  std::string name;
  std::string typeName;  // for messages, e.g. "int", "list of object"
  // Sets the field from a scene-data value; returns an error text, empty on success.
  std::function<std::string(Behaviour&, const nlohmann::json&, const FieldContext&)> set;
  std::function<void(Behaviour& to, const Behaviour& from)> copy;
  // Visits the Refs of the field (empty for plain values).
  std::function<void(Behaviour&, RefVisitor&)> visitRefs;
  // A reference the behaviour cannot work without.
  bool required = false;
};

// An object the code of a behaviour finds by name. Where the look-up starts:
// - inScene("a/b"): the active object b, child of any active object named a
//   (as Engine::find);
// - inWholeScene("a/b"): the same among every scene object, hidden ones too;
// - childOf(FIELD, "a/b"): the path of children under the object that the
//   reference field FIELD names ("" for the behaviour's own object);
// - below(FIELD, "name"): the first descendant of that name at any depth;
// - inTemplate("Prefabs/X", "name"): a descendant of a copy of that template
//   (the copy is passed to lookUp);
// - withTag("t") / withTagWholeScene("t"): the first object carrying tag t
//   (active ones only, or hidden ones too).
// A name the code builds at run time by adding a member of a name set to the
// last step ("ScrollRectOpciones" + a category) is declared with
// `.plus("category")` and found with lookUpBuilt; --check-scenes checks the
// object without the addition, and the look-up refuses a non-member.
struct ObjectName {
  enum class Base { Scene, Field, Template, Tag };
  std::string_view path;  // the tag for Base::Tag
  Base base = Base::Scene;
  std::string_view from;  // the field name (Field) or the template path (Template)
  bool anyDepth = false;  // the first step may be at any depth
  bool hiddenToo = false;      // Scene, Tag: hidden objects count too
  std::string_view suffixSet;  // the name set a built name adds to the last step

  static constexpr ObjectName inScene(std::string_view path) { return make(path, Base::Scene, {}, false, false); }
  static constexpr ObjectName inWholeScene(std::string_view path) { return make(path, Base::Scene, {}, false, true); }
  static constexpr ObjectName childOf(std::string_view field, std::string_view path) {
    return make(path, Base::Field, field, false, false);
  }
  static constexpr ObjectName below(std::string_view field, std::string_view name) {
    return make(name, Base::Field, field, true, false);
  }
  static constexpr ObjectName inTemplate(std::string_view templatePath, std::string_view name) {
    return make(name, Base::Template, templatePath, true, false);
  }
  static constexpr ObjectName withTag(std::string_view tag) { return make(tag, Base::Tag, {}, false, false); }
  static constexpr ObjectName withTagWholeScene(std::string_view tag) { return make(tag, Base::Tag, {}, false, true); }
  // This name with a member of `set` added to its last step at run time.
  constexpr ObjectName plus(std::string_view set) const {
    ObjectName built = *this;
    built.suffixSet = set;
    return built;
  }
  friend constexpr bool operator==(const ObjectName&, const ObjectName&) = default;
  // "Panel/texto2", "panelConfirmar/…/btnConfirmar", "tagged pnlElemento", for messages.
  std::string describe() const;
  // Where the name is found, starting at `base` (ignored for inScene and
  // withTag); `suffix` is added to the last step.
  GameObject* resolveFrom(GameObject* base, std::string_view suffix = {}) const;

 private:
  static constexpr ObjectName make(std::string_view path, Base base, std::string_view from, bool anyDepth,
                                   bool hiddenToo) {
    ObjectName name;
    name.path = path;
    name.base = base;
    name.from = from;
    name.anyDepth = anyDepth;
    name.hiddenToo = hiddenToo;
    return name;
  }
};

// Named lists of texts the game defines at start-up ("category": the editing
// categories), against which built names and operation arguments are checked.
namespace NameSets {
void define(std::string name, std::vector<std::string> members);
// The members of a set, or null when no set has that name.
const std::vector<std::string>* find(std::string_view name);
bool holds(std::string_view set, std::string_view member);
}  // namespace NameSets

// True when every reference the field holds is set (and it holds one).
bool referenceSet(const FieldInfo& field, Behaviour& behaviour);
// The object a reference field names (its first reference), or null.
GameObject* referencedObject(const FieldInfo& field, Behaviour& behaviour);

class BehaviourType {
 public:
  explicit BehaviourType(std::string name, std::function<std::unique_ptr<Behaviour>()> factory)
      : name_(std::move(name)), factory_(std::move(factory)) {}

  const std::string& name() const { return name_; }
  std::unique_ptr<Behaviour> create() const { return factory_(); }
  const OperationInfo* findOperation(std::string_view name) const;
  const FieldInfo* findField(std::string_view name) const;
  const std::vector<OperationInfo>& operations() const { return operations_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const std::vector<ObjectName>& lookedUp() const { return lookedUp_; }
  bool declares(const ObjectName& name) const;

  void addOperation(OperationInfo op) { operations_.push_back(std::move(op)); }
  void addField(FieldInfo field) { fields_.push_back(std::move(field)); }
  void addLookup(const ObjectName& name) { lookedUp_.push_back(name); }
  void markLastFieldRequired() { fields_.back().required = true; }
  void restrictLastOperationArgument(std::size_t index, std::string_view set);

 private:
  std::string name_;
  std::function<std::unique_ptr<Behaviour>()> factory_;
  std::vector<OperationInfo> operations_;
  std::vector<FieldInfo> fields_;
  std::vector<ObjectName> lookedUp_;
};

// Process-wide table of registered behaviour types by name.
namespace BehaviourRegistry {
void add(const BehaviourType& type);
const BehaviourType* find(std::string_view name);
std::vector<const BehaviourType*> all();
}  // namespace BehaviourRegistry

namespace detail {

template <typename P>
struct ParamTraits;
template <> struct ParamTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static std::optional<bool> read(const Args& a, std::size_t i) { return a.getBool(i); }
};
template <> struct ParamTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static std::optional<int> read(const Args& a, std::size_t i) { return a.getInt(i); }
};
template <> struct ParamTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static std::optional<float> read(const Args& a, std::size_t i) { return a.getFloat(i); }
};
template <> struct ParamTraits<double> {
  static constexpr ArgKind kind = ArgKind::Float;
  static std::optional<double> read(const Args& a, std::size_t i) {
    auto f = a.getFloat(i);
    return f ? std::optional<double>(*f) : std::nullopt;
  }
};
template <> struct ParamTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static std::optional<std::string> read(const Args& a, std::size_t i) { return a.getString(i); }
};
template <> struct ParamTraits<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static std::optional<GameObject*> read(const Args& a, std::size_t i) {
    if (i >= a.size()) return std::nullopt;
    return a.getObject(i);  // a null object is a valid argument
  }
};
template <> struct ParamTraits<Ref<GameObject>> {
  static constexpr ArgKind kind = ArgKind::Object;
  static std::optional<Ref<GameObject>> read(const Args& a, std::size_t i) {
    if (i >= a.size()) return std::nullopt;
    return Ref<GameObject>(a.getObject(i));
  }
};

template <typename... Ps, typename T, typename Fn, std::size_t... I>
bool callWith(T& self, Fn fn, const Args& args, std::index_sequence<I...>) {
  if (args.size() < sizeof...(Ps)) return false;
  std::tuple<std::optional<Ps>...> values{ParamTraits<Ps>::read(args, I)...};
  bool ok = (true && ... && std::get<I>(values).has_value());
  if (!ok) return false;
  (self.*fn)(*std::get<I>(values)...);
  return true;
}

}  // namespace detail

// Fills a BehaviourType from member pointers of T.
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(BehaviourType& type) : type_(type) {}

  template <typename C, typename R, typename... Ps>
  TypeBuilder& operation(std::string name, R (C::*fn)(Ps...)) {
    static_assert(std::is_base_of_v<C, T>);
    return addOperation<Ps...>(std::move(name), fn);
  }
  template <typename C, typename R, typename... Ps>
  TypeBuilder& operation(std::string name, R (C::*fn)(Ps...) const) {
    static_assert(std::is_base_of_v<C, T>);
    return addOperation<Ps...>(std::move(name), fn);
  }

  template <typename C, typename F>
  TypeBuilder& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo info;
    info.name = std::move(name);
    info.typeName = FieldCodec<F>::typeName();
    info.set = [member](Behaviour& b, const nlohmann::json& value, const FieldContext& ctx) {
      return FieldCodec<F>::read(static_cast<T&>(b).*member, value, ctx);
    };
    info.copy = [member](Behaviour& to, const Behaviour& from) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    if constexpr (FieldCodec<F>::holdsRefs) {
      info.visitRefs = [member](Behaviour& b, RefVisitor& v) {
        FieldCodec<F>::visit(static_cast<T&>(b).*member, v);
      };
    }
    type_.addField(std::move(info));
    return *this;
  }

  // A reference field the behaviour cannot work without (see the top).
  template <typename C, typename F>
  TypeBuilder& required(std::string name, F C::*member) {
    static_assert(FieldCodec<F>::holdsRefs, "only reference fields can be required");
    field(std::move(name), member);
    type_.markLastFieldRequired();
    return *this;
  }

  // An object the code finds by name (see ObjectName).
  TypeBuilder& looksUp(const ObjectName& name) {
    type_.addLookup(name);
    return *this;
  }

  // The last operation's text parameter `index` takes only members of the
  // name set `set`: a binding in scene data passing anything else is an error.
  TypeBuilder& argumentIn(std::size_t index, std::string_view set) {
    type_.restrictLastOperationArgument(index, set);
    return *this;
  }

 private:
  template <typename... Ps, typename Fn>
  TypeBuilder& addOperation(std::string name, Fn fn) {
    OperationInfo op;
    op.name = std::move(name);
    op.params = {detail::ParamTraits<std::decay_t<Ps>>::kind...};
    op.call = [fn](Behaviour& b, const Args& args) {
      return detail::callWith<std::decay_t<Ps>...>(static_cast<T&>(b), fn, args,
                                                    std::index_sequence_for<Ps...>{});
    };
    type_.addOperation(std::move(op));
    return *this;
  }

  BehaviourType& type_;
};

template <typename T>
BehaviourType makeBehaviourType(std::string name) {
  BehaviourType type(std::move(name), [] { return std::unique_ptr<Behaviour>(new T()); });
  TypeBuilder<T> builder(type);
  if constexpr (requires { T::describe(builder); }) T::describe(builder);
  return type;
}

template <typename T>
void registerBehaviour() {
  BehaviourRegistry::add(T::staticType());
}

}  // namespace lf

// Gives a behaviour class its table; put it first in the class body.
#define LF_BEHAVIOUR(Type)                                                  \
 public:                                                                    \
  static const ::lf::BehaviourType& staticType() {                          \
    static const ::lf::BehaviourType type = ::lf::makeBehaviourType<Type>(#Type); \
    return type;                                                            \
  }                                                                         \
  const ::lf::BehaviourType& type() const override { return staticType(); } \
                                                                            \
 private:
