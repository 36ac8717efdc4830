/*
 * Tells the scene-data reader how JSON becomes colliders and rigid bodies. Each kind is a builder
 * that ties JSON keys to members; the settings common to the three colliders come from one
 * template, and keys that need more than a plain copy go through custom readers. Those readers
 * return an error text, empty on success. Without physics the same function exists with an empty
 * body, so callers need no condition.
 */
#include "scenes/physics_kinds.h"

#if LF_HAVE_PHYSICS
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scenedata/component_kinds.h"
#endif

namespace lf::scenes {

#if LF_HAVE_PHYSICS
namespace {

using nlohmann::json;
using scenedata::KindBuilder;

// Stops at the first bad entry but keeps what it has already stored. Keys come in sorted order, so
// with bounciness 0.5 and a friction of "x", bounciness is set and then the friction error is
// returned. A key left out keeps the material's present value.
std::string readMaterial(PhysicsMaterial2D& m, const json& v) {
  if (!v.is_object()) return "expected {\"friction\": n, \"bounciness\": n}";
  for (auto& [key, value] : v.items()) {
    if (!value.is_number()) return key + ": expected a number";
    if (key == "friction") m.friction = value.get<float>();
    else if (key == "bounciness") m.bounciness = value.get<float>();
    else return "unknown setting \"" + key + "\"";
  }
  return {};
}

// The settings every collider shares.
template <typename T>
KindBuilder<T> collider(const char* name) {
  KindBuilder<T> k(name);
  k.field("offset", &T::offset)
      .field("isTrigger", &T::isTrigger)
      .custom("material", [](T& c, const json& v, const FieldContext&) { return readMaterial(c.material, v); });
  // Returned before done(), so the caller can still add the field of its own shape, such as radius
  // or size.
  return k;
}

}  // namespace

void registerPhysicsKinds() {
  scenedata::registerComponentKind(collider<CircleCollider2D>("CircleCollider2D")
                                       .field("radius", &CircleCollider2D::radius)
                                       .done());
  scenedata::registerComponentKind(collider<BoxCollider2D>("BoxCollider2D")
                                       .field("size", &BoxCollider2D::size)
                                       .done());
  scenedata::registerComponentKind(collider<PolygonCollider2D>("PolygonCollider2D")
                                       .field("points", &PolygonCollider2D::points)
                                       .done());
  scenedata::registerComponentKind(
      KindBuilder<Rigidbody2D>("Rigidbody2D")
          .enumField("bodyType", &Rigidbody2D::bodyType,
                     {{"Dynamic", RigidbodyType2D::Dynamic},
                      {"Kinematic", RigidbodyType2D::Kinematic},
                      {"Static", RigidbodyType2D::Static}})
          .field("mass", &Rigidbody2D::mass)
          .field("drag", &Rigidbody2D::drag)
          .field("angularDrag", &Rigidbody2D::angularDrag)
          .field("gravityScale", &Rigidbody2D::gravityScale)
          .field("freezeRotation", &Rigidbody2D::freezeRotation)
          .field("continuous", &Rigidbody2D::continuous)
          .custom("velocity",
                  [](Rigidbody2D& b, const json& v, const FieldContext&) {
                    // Read into a local first: a bad value leaves the body's velocity untouched,
                    // and a good one goes through the setter.
                    Vector2 velocity;
                    std::string err = FieldCodec<Vector2>::read(velocity, v, {});
                    if (err.empty()) b.setVelocity(velocity);
                    return err;
                  })
          .done());
}
#else
void registerPhysicsKinds() {}
#endif

}  // namespace lf::scenes
