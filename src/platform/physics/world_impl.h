#pragma once
// Inside of PhysicsWorld2D: the Box2D world and what ties each body and
// fixture to its object and components. Only this folder's sources see it.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_geometry.h"

namespace lf {

struct BodyRecord;

// One collider in the world and the fixtures made from it.
struct ColliderEntry {
  Collider2D* collider = nullptr;
  BodyRecord* record = nullptr;
  // Order of arrival; pairs are keyed by it so callbacks come in a fixed order.
  std::uint64_t serial = 0;
  std::vector<b2Fixture*> fixtures;
  // What the fixtures were made from.
  LocalShape shape;
  bool isTrigger = false;
  PhysicsMaterial2D material;
};

// Settings of a Rigidbody2D as last given to the body.
struct BodySettings {
  RigidbodyType2D type = RigidbodyType2D::Static;
  float mass = 0, drag = 0, angularDrag = 0, gravityScale = 0;
  bool freezeRotation = false, continuous = false;
  friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

// One object with colliders and/or a rigid body: one Box2D body.
struct BodyRecord {
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  std::vector<ColliderEntry*> colliders;
  // The object's pose when the body was last put in line with it.
  Vector2 objectPosition;
  float objectAngle = 0;
  // The object's world matrix without its position and rotation (scale,
  // mirroring, shear): outlines are made in this space.
  Affine2 linear;
  // The body's pose at that time.
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;
  int layer = 0;
  BodySettings settings;
};

enum class ContactEventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct ContactEvent {
  ContactEventKind kind;
  Ref<Collider2D> a, b;
  // Collisions: velocity of b relative to a, normal from a towards b, points.
  Vector2 relativeVelocity;
  Vector2 normal;
  std::vector<Vector2> points;
};

struct PhysicsWorld2D::Impl : public b2ContactListener, public b2ContactFilter {
  explicit Impl(PhysicsWorld2D& owner);
  ~Impl() override;

  PhysicsWorld2D& owner;
  std::unique_ptr<b2World> world;
  std::vector<std::unique_ptr<BodyRecord>> records;     // in order of arrival
  std::vector<std::unique_ptr<ColliderEntry>> entries;  // in order of arrival
  std::unordered_map<const GameObject*, BodyRecord*> recordOf;
  std::unordered_map<const Collider2D*, ColliderEntry*> entryOf;
  std::uint64_t nextSerial = 1;
  long long steps = 0;
  // The collision matrix the existing contacts were filtered by.
  std::uint64_t matrixRevision = 0;

  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Touch {
    Ref<Collider2D> a, b;
    int fixturesTouching = 0;
    long long beganAtStep = -1;
  };
  std::map<PairKey, Touch> touching;
  std::map<PairKey, std::pair<Ref<Collider2D>, Ref<Collider2D>>> overlapping;  // trigger pairs
  std::vector<ContactEvent> events;
  bool dispatching = false;

  // --- Bodies and fixtures ------------------------------------------------
  BodyRecord* findRecord(const GameObject& object) const;
  BodyRecord& ensureRecord(GameObject& object);
  void dropRecordIfEmpty(BodyRecord& record);
  void makeFixtures(ColliderEntry& entry);
  void destroyFixtures(ColliderEntry& entry);
  void applySettings(BodyRecord& record);
  void applyMass(BodyRecord& record);
  // Puts the body in line with its object: pose, outline, layer, settings.
  void syncRecord(BodyRecord& record);
  void syncAll();
  void writeBack(BodyRecord& record);

  // --- Contacts -------------------------------------------------------------
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void findTriggerOverlaps();
  void queueStays();
  void dropPairsOf(const ColliderEntry& entry);
  void dispatch();
  // Drops the waiting callbacks that name a collider going away unheard.
  void forget(const Collider2D* collider);

  static ColliderEntry* entryOfFixture(b2Fixture* fixture) {
    return reinterpret_cast<ColliderEntry*>(fixture->GetUserData().pointer);
  }
  static PairKey keyOf(const ColliderEntry& a, const ColliderEntry& b) {
    return a.serial < b.serial ? PairKey{a.serial, b.serial} : PairKey{b.serial, a.serial};
  }
};

// Radians and degrees.
constexpr float kDegreesPerRadian = 57.29577951308232f;

inline b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace lf
