#pragma once
// The component types scene data can name, with the settings each accepts.
// The engine's own components (images, texts, controls, canvas, camera,
// audio source) are described here; behaviours, the animator among them,
// come from their BehaviourType tables; other libraries (physics) add their
// kinds through registerComponentKind from the program's setup.
//
//   KindBuilder<Image>("Image").field("color", &Image::color).enumField("imageType", &Image::type, {...})
//
// Control events ("onClick", "onValueChanged") are binding lists: each entry
// is "Type.operation" or {"call": "Type.operation", "target": PATH,
// "args": [...], "passValue": bool}. They are checked against the behaviour
// tables when the file loads.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/args.h"
#include "platform/core/field_codec.h"
#include "platform/core/game_object.h"
#include "platform/core/signal.h"

namespace lf::scenedata {

struct KindField {
  std::string name;
  // Sets the field from its scene-data value; an error text, empty on success.
  std::function<std::string(Component&, const nlohmann::json&, const FieldContext&)> set;
};

struct ComponentKind {
  std::string name;
  // Adds a fresh component of this kind to the object.
  std::function<Component*(GameObject&)> add;
  std::vector<KindField> fields;
  const KindField* findField(std::string_view field) const;
};

// Reads a binding list into calls; `valueKinds` are the kinds of the value
// the control passes (empty for a button). An error text, empty on success.
std::string readBindings(std::vector<BoundCall>& out, const nlohmann::json& list,
                         const std::vector<ArgKind>& valueKinds, const FieldContext& ctx);

// Reads one fixed argument of a binding ("args": [1, "x", true, {"object": PATH}]).
std::string readArg(ArgValue& out, const nlohmann::json& value, const FieldContext& ctx);

namespace detail {
template <typename T> struct ValueKind;
template <> struct ValueKind<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ValueKind<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ValueKind<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ValueKind<std::string> { static constexpr ArgKind kind = ArgKind::String; };
// Values a binding cannot receive (a scroll position) pass nothing.
template <> struct ValueKind<Vector2> { static constexpr ArgKind kind = ArgKind::None; };
}  // namespace detail

// Fills a ComponentKind from member pointers of T.
template <typename T>
class KindBuilder {
 public:
  explicit KindBuilder(std::string name) {
    kind_.name = std::move(name);
    kind_.add = [](GameObject& o) -> Component* { return o.addComponent<T>(); };
  }

  template <typename C, typename F>
  KindBuilder& field(std::string name, F C::*member) {
    kind_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& v,
                                                      const FieldContext& ctx) {
                              T& t = static_cast<T&>(c);
                              std::string err = FieldCodec<F>::read(t.*member, v, ctx);
                              if (err.empty()) t.markChanged();
                              return err;
                            }});
    return *this;
  }

  // An enum written by name ("MiddleCenter") or by its number.
  template <typename C, typename E>
  KindBuilder& enumField(std::string name, E C::*member,
                         std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, E>> table;
    for (auto& [n, e] : names) table.emplace_back(n, e);
    kind_.fields.push_back({std::move(name), [member, table](Component& c, const nlohmann::json& v,
                                                             const FieldContext&) -> std::string {
                              T& t = static_cast<T&>(c);
                              if (v.is_string()) {
                                for (auto& [n, e] : table)
                                  if (n == v.get<std::string>()) {
                                    t.*member = e;
                                    t.markChanged();
                                    return {};
                                  }
                              } else if (v.is_number_integer()) {
                                long long i = v.get<long long>();
                                if (i >= 0 && i < (long long)table.size()) {
                                  t.*member = static_cast<E>(i);
                                  t.markChanged();
                                  return {};
                                }
                              }
                              std::string known;
                              for (auto& [n, e] : table) known += (known.empty() ? "" : ", ") + n;
                              return "expected one of " + known;
                            }});
    return *this;
  }

  template <typename C, typename... Ts>
  KindBuilder& action(std::string name, ActionList<Ts...> C::*member) {
    std::vector<ArgKind> kinds{detail::ValueKind<std::decay_t<Ts>>::kind...};
    std::erase(kinds, ArgKind::None);
    kind_.fields.push_back({std::move(name), [member, kinds](Component& c, const nlohmann::json& v,
                                                             const FieldContext& ctx) {
                              return readBindings((static_cast<T&>(c).*member).bindings, v, kinds, ctx);
                            }});
    return *this;
  }

  // A setting read by hand.
  KindBuilder& custom(std::string name,
                      std::function<std::string(T&, const nlohmann::json&, const FieldContext&)> fn) {
    kind_.fields.push_back({std::move(name), [fn](Component& c, const nlohmann::json& v,
                                                  const FieldContext& ctx) {
                              return fn(static_cast<T&>(c), v, ctx);
                            }});
    return *this;
  }

  ComponentKind done() { return std::move(kind_); }

 private:
  ComponentKind kind_;
};

// Adds (or replaces) a kind. The engine's own kinds are present from the
// first lookup on.
void registerComponentKind(ComponentKind kind);
const ComponentKind* findComponentKind(std::string_view name);
std::vector<std::string> componentKindNames();

}  // namespace lf::scenedata
