#pragma once
// Identity shared by everything in the object tree, and the weak handle game
// code keeps across frames: a Ref reads as null once its object is destroyed.

#include <memory>
#include <type_traits>

namespace lf {

class Object;

namespace detail {
// One per object; outlives it so that handles can tell it is gone.
struct Anchor {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { anchor_->target = nullptr; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

// Untyped part of Ref, so that reference remapping can work on any Ref.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* object)
      : anchor_(object ? object->anchor() : nullptr), object_(object) {}

  // The object, or null when empty or destroyed.
  Object* object() const { return anchor_ && anchor_->target ? object_ : nullptr; }
  void reset() { anchor_.reset(); object_ = nullptr; }
  // Point at another object of the same dynamic type (used when cloning).
  void rebind(Object* object) { *this = RefBase(object); }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
  Object* object_ = nullptr;
};

// A weak, typed handle to a GameObject or component.
template <typename T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(const_cast<std::remove_const_t<T>*>(object)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace lf
