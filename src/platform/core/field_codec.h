/*
 * Chooses at compile time, from a field's C++ type, the code that reads it. A codec offers
 * holdsRefs, typeName and read; those for references and lists add visit, through which a
 * RefVisitor reaches the references. read returns an empty string on success and otherwise an
 * error message, and assigns the field only once the whole value has been accepted. Lists build on
 * the codec of their element type, so nested lists work without further code.
 */
#pragma once
// How a behaviour field of a given C++ type is read from a scene-data value,
// and whether it holds references to remap on clone.
//
// Value forms: numbers and booleans as JSON; strings; colours as
// [r, g, b(, a)] (0..1) or "#RRGGBB(AA)"; vectors as [x, y(, z)]; object
// references in whatever form the scene loader's resolver understands (null
// leaves the field empty); pictures as "PATH" or "PATH#NAME"; lists as arrays.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math.h"

namespace lf {

class GameObject;
class Resources;
class RefVisitor;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Either member may be left empty: then only the fields that need it fail, with a message, while
// null references and null pictures can still be read.
struct FieldContext {
  // Turns a reference value of the scene data into an object; null when unknown.
  std::function<GameObject*(const nlohmann::json&)> resolveObject;
  // Where pictures named by fields come from.
  Resources* resources = nullptr;
};

namespace detail {
// These do the reading for the codecs below and share their result convention: empty for success,
// else the message.
std::string readColor(Color& out, const nlohmann::json& v);
std::string readVector2(Vector2& out, const nlohmann::json& v);
std::string readVector3(Vector3& out, const nlohmann::json& v);
std::string readObject(GameObject*& out, const nlohmann::json& v, const FieldContext& ctx);
std::string readSprite(SpritePtr& out, const nlohmann::json& v, const FieldContext& ctx);
// Takes the common base, so one function serves Ref<T> for whatever T is.
void visitRef(RefVisitor& visitor, RefBase& ref);
}  // namespace detail

// Unsupported field types fail to compile here.
template <typename F, typename = void>
struct FieldCodec;

// Also accepts whole numbers, where anything but 0 is true: 2 reads as true. A number written as
// 1.0 is a float in JSON and is refused, as is the text "true".
template <>
struct FieldCodec<bool> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "bool"; }
  static std::string read(bool& out, const nlohmann::json& v, const FieldContext&) {
    if (v.is_boolean()) { out = v.get<bool>(); return {}; }
    if (v.is_number_integer()) { out = v.get<long long>() != 0; return {}; }
    return "expected a boolean";
  }
};

// Covers integers of each width and enums. Enums are read by their numeric value, not by the
// enumerator's name.
template <typename F>
struct FieldCodec<F, std::enable_if_t<(std::is_integral_v<F> && !std::is_same_v<F, bool>) || std::is_enum_v<F>>> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return std::is_enum_v<F> ? "enum (number)" : "integer"; }
  static std::string read(F& out, const nlohmann::json& v, const FieldContext&) {
    if (v.is_number_integer()) { out = static_cast<F>(v.get<long long>()); return {}; }
    if (v.is_number_float()) {
      double d = v.get<double>();
      // Accepts a float only when dropping its fraction changes nothing: 3.0 reads as 3, while 2.5
      // becomes 2, differs, and falls through to the error.
      if (d == static_cast<double>(static_cast<long long>(d))) { out = static_cast<F>(static_cast<long long>(d)); return {}; }
    }
    return "expected an integer";
  }
};

template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "number"; }
  static std::string read(F& out, const nlohmann::json& v, const FieldContext&) {
    // Integers pass this test too, so a field may be written 2 instead of 2.0.
    if (!v.is_number()) return "expected a number";
    out = static_cast<F>(v.get<double>());
    return {};
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "text"; }
  static std::string read(std::string& out, const nlohmann::json& v, const FieldContext&) {
    if (!v.is_string()) return "expected a text";
    out = v.get<std::string>();
    return {};
  }
};

template <>
struct FieldCodec<Color> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "colour"; }
  static std::string read(Color& out, const nlohmann::json& v, const FieldContext&) { return detail::readColor(out, v); }
};

template <>
struct FieldCodec<Vector2> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "vector2"; }
  static std::string read(Vector2& out, const nlohmann::json& v, const FieldContext&) { return detail::readVector2(out, v); }
};

template <>
struct FieldCodec<Vector3> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "vector3"; }
  static std::string read(Vector3& out, const nlohmann::json& v, const FieldContext&) { return detail::readVector3(out, v); }
};

template <>
struct FieldCodec<SpritePtr> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "picture"; }
  // The only value codec here that needs the context, because a path must be turned into a loaded
  // picture.
  static std::string read(SpritePtr& out, const nlohmann::json& v, const FieldContext& ctx) { return detail::readSprite(out, v, ctx); }
};

// Ref<GameObject> or Ref<SomeComponent>: the referenced object, or its component of that type.
template <typename T>
struct FieldCodec<Ref<T>> {
  static constexpr bool holdsRefs = true;
  static std::string typeName() {
    if constexpr (std::is_same_v<T, GameObject>) return "object";
    else return "component reference";
  }
  static std::string read(Ref<T>& out, const nlohmann::json& v, const FieldContext& ctx) {
    // Null is handled before the resolver is asked, so clearing a reference works even where
    // references cannot be resolved.
    if (v.is_null()) { out = nullptr; return {}; }
    GameObject* object = nullptr;
    // Success guarantees a non-null object, which is why the component lookup below dereferences
    // it without a check.
    if (auto err = detail::readObject(object, v, ctx); !err.empty()) return err;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else {
      // The scene data names an object, not a component; the field's type alone decides which
      // component is taken from it.
      T* c = object->getComponent<T>();
      if (!c) return "the referenced object has no component of the field's type";
      out = c;
    }
    return {};
  }
  // Passes the reference itself, not a copy, so the visitor can redirect it in place when a
  // subtree is cloned.
  static void visit(Ref<T>& ref, RefVisitor& visitor) { detail::visitRef(visitor, ref); }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
  // Follows the element type through nesting: a list of lists of references also holds references.
  static constexpr bool holdsRefs = FieldCodec<E>::holdsRefs;
  static std::string typeName() { return "list of " + FieldCodec<E>::typeName(); }
  static std::string read(std::vector<E>& out, const nlohmann::json& v, const FieldContext& ctx) {
    if (!v.is_array()) return "expected a list";
    // Items are read into a separate list, so a bad item leaves the old contents of `out` whole
    // instead of half replaced.
    std::vector<E> values(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      // std::vector<bool> packs its items and gives out proxies, which cannot bind to the bool&
      // that read takes; a local carries the value across.
      if constexpr (std::is_same_v<E, bool>) {
        bool b = false;
        if (auto err = FieldCodec<bool>::read(b, v[i], ctx); !err.empty()) return "item " + std::to_string(i) + ": " + err;
        values[i] = b;
      } else {
        // Prefixes add up in nested lists, giving the path to the bad value: "item 2: item 0:
        // expected a number".
        if (auto err = FieldCodec<E>::read(values[i], v[i], ctx); !err.empty()) return "item " + std::to_string(i) + ": " + err;
      }
    }
    out = std::move(values);
    return {};
  }
  static void visit(std::vector<E>& list, RefVisitor& visitor) {
    // Must be decided at compile time: codecs of plain values have no visit, so an ordinary if
    // would not compile for a list of numbers.
    if constexpr (holdsRefs)
      for (auto& e : list) FieldCodec<E>::visit(e, visitor);
  }
};

}  // namespace lf
