/*
 * Keeps a Box2D world in step with the scene's objects and reports their contacts. Each object
 * taken in has one BodyRecord with its body, and each collider one ColliderEntry with its
 * fixtures. A step copies changed transforms and settings into Box2D, simulates, writes moved
 * bodies back to their objects, finds trigger overlaps and then delivers the queued events. Events
 * are queued because Box2D must not be changed while it is stepping, and a handler may destroy
 * colliders. Queries sync first as well, so they see transforms that code has just moved.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/world_impl.h"
#include "platform/services/log.h"

namespace lf {

namespace {

// Corners closer than this are one corner (Box2D welds closer ones itself
// and refuses what is left degenerate).
constexpr float kWeld = b2_linearSlop;
// Rays of "unlimited" length stop here (world units), far beyond any scene.
constexpr float kLongestRay = 1e5f;

bool sameShape(const LocalShape& a, const LocalShape& b) {
  return a.kind == b.kind && a.center == b.center && a.radius == b.radius && a.points == b.points;
}

// Compares the four scale and rotation terms, not the translation, with a tolerance relative to
// the largest term of p: under scale 2 it is 2e-5. An exact comparison would let the rounding of a
// turning object's matrix rebuild its fixtures on every sync.
bool nearlyEqual(const Affine2& p, const Affine2& q) {
  float scale = std::max({std::fabs(p.a), std::fabs(p.b), std::fabs(p.c), std::fabs(p.d), 1e-6f});
  float tol = 1e-5f * scale;
  return std::fabs(p.a - q.a) <= tol && std::fabs(p.b - q.b) <= tol && std::fabs(p.c - q.c) <= tol &&
         std::fabs(p.d - q.d) <= tol;
}

// Places and sizes beyond this (world units) are taken for mistakes: Box2D's
// bounding boxes overflow long before infinity.
constexpr float kFarthest = 1e6f;

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool usable(float f) { return std::fabs(f) < kFarthest; }  // false for NaN too
bool usable(Vector2 v) { return usable(v.x) && usable(v.y); }

// An object's world matrix as position, angle of its x axis, and the rest.
struct Pose {
  Vector2 position;
  float angle = 0;
  Affine2 linear;
};

// Splits the matrix into a rotation, which a Box2D body can hold, and a remainder, which it cannot
// and which is built into the fixtures instead. The remainder is the matrix turned back by the
// angle: scale 2 with a quarter turn gives 90 degrees and a plain scale of 2. Mirroring in x gives
// 180 degrees and a remainder with a = 1 and d = -1, so the flip ends up in the outline.
Pose poseOf(const GameObject& object) {
  Affine2 m = Affine2::fromMatrix(object.localToWorld());
  Pose pose;
  pose.position = {m.tx, m.ty};
  pose.angle = (m.a == 0 && m.c == 0) ? 0 : m.angle();
  float c = std::cos(-pose.angle), s = std::sin(-pose.angle);
  pose.linear = {c * m.a - s * m.c, c * m.b - s * m.d, s * m.a + c * m.c, s * m.b + c * m.d, 0, 0};
  return pose;
}

b2BodyType bodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

// A body that changes place or loses outlines must not leave sleeping
// bodies resting on nothing: wake it and everything touching it.
void wakeWithNeighbours(b2Body& body) {
  if (body.GetType() == b2_dynamicBody) body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_dynamicBody) edge->other->SetAwake(true);
}

template <typename Fn>
struct QueryCallback : b2QueryCallback {
  explicit QueryCallback(Fn f) : fn(std::move(f)) {}
  bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
  Fn fn;
};

template <typename Fn>
void queryAABB(b2World& world, const b2AABB& box, Fn fn) {
  QueryCallback<Fn> callback(std::move(fn));
  world.QueryAABB(&callback, box);
}

template <typename Fn>
struct RayCallback : b2RayCastCallback {
  explicit RayCallback(Fn f) : fn(std::move(f)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return fn(fixture, point, normal, fraction);
  }
  Fn fn;
};

// Drawing order of an object as a sortable path: world roots first in tree
// order, then overlay canvases by their sorting order; children after their
// parent, later siblings after earlier ones.
std::vector<int> drawKey(const GameObject& object) {
  std::vector<int> path;
  const GameObject* at = &object;
  // Collected from the object upwards and reversed at the end, so the overlay flag comes first.
  // The second child of the world root with index 3 gets {0, 0, 3, 1}; its parent's {0, 0, 3} is a
  // prefix and compares lower, which puts the child on top.
  while (at->parent()) {
    path.push_back(at->siblingIndex());
    at = at->parent();
  }
  const auto& roots = at->engine().roots();
  int rootIndex = 0;
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == at) rootIndex = int(i);
  const Canvas* canvas = at->getComponent<Canvas>();
  bool overlay = canvas && canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
  path.push_back(rootIndex);
  path.push_back(overlay ? canvas->sortingOrder : 0);
  path.push_back(overlay ? 1 : 0);
  std::reverse(path.begin(), path.end());
  return path;
}

// Sorts colliders top-most first.
void sortTopMostFirst(std::vector<Collider2D*>& colliders) {
  std::vector<std::pair<std::vector<int>, Collider2D*>> keyed;
  keyed.reserve(colliders.size());
  for (Collider2D* c : colliders) keyed.emplace_back(drawKey(c->gameObject()), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

bool answersQuery(const ColliderEntry& entry, std::uint32_t layerMask) {
  if (entry.isTrigger && !Physics2D::settings().queriesHitTriggers) return false;
  if (!(layerMask & layerBit(entry.record->layer))) return false;
  return !entry.collider->isDestroying();
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->owner() : nullptr; }

// --- Impl: bodies and fixtures ---------------------------------------------------

PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o)
    : owner(o), world(std::make_unique<b2World>(toB2(Physics2D::settings().gravity))) {
  world->SetContactListener(this);
  world->SetContactFilter(this);
}

PhysicsWorld2D::Impl::~Impl() {
  // Tearing the world down reports nothing.
  static b2ContactListener quiet;
  world->SetContactListener(&quiet);
  world.reset();
}

BodyRecord* PhysicsWorld2D::Impl::findRecord(const GameObject& object) const {
  auto it = recordOf.find(&object);
  return it == recordOf.end() ? nullptr : it->second;
}

// Finds the object's body or creates it as a static one; the object's colliders and its
// Rigidbody2D share it. applySettings gives it its real type once a Rigidbody2D is set.
BodyRecord& PhysicsWorld2D::Impl::ensureRecord(GameObject& object) {
  if (BodyRecord* r = findRecord(object)) return *r;
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& r = *record;
  r.object = &object;
  Pose pose = poseOf(object);
  b2BodyDef def;
  def.type = b2_staticBody;
  // An object at no real place has a body that takes no part until it has one.
  bool placed = usable(pose.position) && std::isfinite(pose.angle);
  def.position = placed ? toB2(pose.position) : b2Vec2(0, 0);
  def.angle = placed ? pose.angle : 0;
  def.enabled = placed;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  r.body = world->CreateBody(&def);
  r.objectPosition = pose.position;
  r.objectAngle = pose.angle;
  r.linear = pose.linear;
  // Read back from Box2D because writeBack compares these values exactly, and because the body of
  // an unplaced object sits at the origin and not at the object's pose.
  r.bodyPosition = r.body->GetPosition();
  r.bodyAngle = r.body->GetAngle();
  r.layer = object.layer();
  recordOf[&object] = &r;
  records.push_back(std::move(record));
  return r;
}

// Destroys the body and the record itself once neither a collider nor a Rigidbody2D uses it, so r
// must not be touched after this call. recordOf is cleared before the record goes because its key
// is read from the record.
void PhysicsWorld2D::Impl::dropRecordIfEmpty(BodyRecord& r) {
  if (!r.colliders.empty() || r.rigidbody) return;
  wakeWithNeighbours(*r.body);
  world->DestroyBody(r.body);
  recordOf.erase(r.object);
  std::erase_if(records, [&r](const auto& p) { return p.get() == &r; });
}

// Stores the settings it builds from in the entry, which is what syncRecord compares against
// later. An outline that is too small or out of range leaves the entry without fixtures: the
// collider stays in the world but touches nothing until a change of its settings or scale brings
// another attempt.
void PhysicsWorld2D::Impl::makeFixtures(ColliderEntry& entry) {
  BodyRecord& r = *entry.record;
  const Collider2D& c = *entry.collider;
  entry.shape = c.localShape();
  entry.isTrigger = c.isTrigger;
  entry.material = c.material;

  b2FixtureDef def;
  def.friction = std::max(0.0f, c.material.friction);
  def.restitution = std::max(0.0f, c.material.bounciness);
  def.isSensor = c.isTrigger;
  // Mass comes from applyMass, never from Box2D's own sums (which fail
  // loudly on outlines far off the body's centre).
  def.density = 0;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);

  const Affine2& l = r.linear;
  if (entry.shape.kind == LocalShape::Kind::Circle) {
    float radius = entry.shape.radius * std::max(l.scaleX(), l.scaleY());
    Vector2 center = l.apply(entry.shape.center);
    if (!(radius > kWeld) || !usable(radius) || !usable(center)) return;
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    def.shape = &circle;
    entry.fixtures.push_back(r.body->CreateFixture(&def));
    return;
  }
  std::vector<Vector2> points;
  points.reserve(entry.shape.points.size());
  for (Vector2 p : entry.shape.points) {
    Vector2 q = l.apply(p);
    if (!usable(q)) return;
    points.push_back(q);
  }
  // A Box2D polygon is convex and has at most b2_maxPolygonVertices corners, so one collider may
  // own several fixtures. Contacts and queries therefore have to gather their results per
  // collider.
  for (const auto& piece : convexPieces(std::move(points), b2_maxPolygonVertices, kWeld)) {
    std::vector<b2Vec2> vertices;
    for (Vector2 p : piece) vertices.push_back(toB2(p));
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), int32(vertices.size()));
    def.shape = &polygon;
    entry.fixtures.push_back(r.body->CreateFixture(&def));
  }
}

// Box2D calls EndContact from DestroyFixture for touching pairs, so the entry and its record must
// still be alive here, and solid exits are queued on the way.
void PhysicsWorld2D::Impl::destroyFixtures(ColliderEntry& entry) {
  if (!entry.fixtures.empty()) wakeWithNeighbours(*entry.record->body);
  for (b2Fixture* f : entry.fixtures) entry.record->body->DestroyFixture(f);
  entry.fixtures.clear();
}

void PhysicsWorld2D::Impl::applySettings(BodyRecord& r) {
  BodySettings want;
  if (Rigidbody2D* rb = r.rigidbody) {
    want = {rb->bodyType, rb->mass, rb->drag, rb->angularDrag, rb->gravityScale, rb->freezeRotation, rb->continuous};
  }
  if (want == r.settings) return;
  r.settings = want;
  b2Body& body = *r.body;
  body.SetType(bodyTypeOf(want.type));
  body.SetLinearDamping(std::max(0.0f, want.drag));
  body.SetAngularDamping(std::max(0.0f, want.angularDrag));
  body.SetGravityScale(want.gravityScale);
  body.SetFixedRotation(want.freezeRotation);
  body.SetBullet(want.continuous);
  // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
  // fixtures, whose density is 0.
  applyMass(r);
}

void PhysicsWorld2D::Impl::applyMass(BodyRecord& r) {
  if (!r.rigidbody || r.body->GetType() != b2_dynamicBody) return;
  float mass = r.rigidbody->mass > 0 && std::isfinite(r.rigidbody->mass) ? r.rigidbody->mass : 1.0f;
  // The given mass spread evenly over the solid outlines (over the triggers
  // when there are none), summed in double precision.
  double area = 0, cx = 0, cy = 0, inertia = 0;
  for (bool triggers : {false, true}) {
    for (ColliderEntry* e : r.colliders) {
      if (e->isTrigger != triggers) continue;
      for (b2Fixture* f : e->fixtures) {
        b2MassData part;
        f->GetShape()->ComputeMass(&part, 1.0f);
        area += part.mass;
        cx += double(part.mass) * part.center.x;
        cy += double(part.mass) * part.center.y;
        inertia += part.I;
      }
    }
    if (area > 0) break;
  }
  b2MassData data;
  data.mass = mass;
  data.center.SetZero();
  data.I = 0;
  if (area > 0) {
    cx /= area;
    cy /= area;
    double k = mass / area;
    // Moves the inertia to the common centre and scales it to the wanted mass; SetMassData expects
    // it about the origin, so the shift is added back below. A 2 x 2 box centred at (3, 0) with
    // mass 8 has area 4 and inertia 38.67 about the origin, which gives about 5.33 around its
    // centre and 5.33 + 72 = 77.33 for Box2D.
    double aboutCentre = (inertia - area * (cx * cx + cy * cy)) * k;
    data.center.Set(float(cx), float(cy));
    data.I = float(aboutCentre + mass * (cx * cx + cy * cy));
    // Box2D takes the centre's share off again in floats; when that leaves
    // nothing the body simply does not turn.
    if (!(aboutCentre > 0) || !(data.I - mass * b2Dot(data.center, data.center) > 0)) data.I = 0;
  }
  r.body->SetMassData(&data);
}

// Brings one body up to date with its object: pose, fixtures, layer, then settings. The pose is
// compared with the one last seen on the object, not with the body, so a body the simulation moved
// is left alone while a transform moved by code wins.
void PhysicsWorld2D::Impl::syncRecord(BodyRecord& r) {
  GameObject& object = *r.object;
  Pose pose = poseOf(object);
  bool outlineSpaceChanged = !nearlyEqual(pose.linear, r.linear);
  if (outlineSpaceChanged) r.linear = pose.linear;
  bool placed = usable(pose.position) && std::isfinite(pose.angle);
  if (!placed) {
    // The record keeps the old pose meanwhile. The IsEnabled test in the next branch lets the body
    // back in even when the object returns to exactly the same place.
    if (r.body->IsEnabled()) r.body->SetEnabled(false);
  } else if (!(pose.position == r.objectPosition) || pose.angle != r.objectAngle || !r.body->IsEnabled()) {
    wakeWithNeighbours(*r.body);
    r.body->SetTransform(toB2(pose.position), pose.angle);
    if (!r.body->IsEnabled()) r.body->SetEnabled(true);
    wakeWithNeighbours(*r.body);
    r.objectPosition = pose.position;
    r.objectAngle = pose.angle;
    r.bodyPosition = r.body->GetPosition();
    r.bodyAngle = r.body->GetAngle();
  }
  bool rebuilt = false;
  for (ColliderEntry* e : r.colliders) {
    const Collider2D& c = *e->collider;
    if (outlineSpaceChanged || c.isTrigger != e->isTrigger || !(c.material == e->material) ||
        !sameShape(c.localShape(), e->shape)) {
      // Rebuilding ends the solid contacts, so handlers get an exit and, if the outlines still
      // touch, an enter at the next step. Trigger overlaps are keyed by serial, which does not
      // change, so an unbroken overlap carries on as a stay.
      destroyFixtures(*e);
      makeFixtures(*e);
      rebuilt = true;
    }
  }
  if (object.layer() != r.layer) {
    r.layer = object.layer();
    // Refilter makes Box2D ask ShouldCollide again for existing contacts; without it they would
    // keep the answer given for the old layer.
    for (ColliderEntry* e : r.colliders)
      for (b2Fixture* f : e->fixtures) f->Refilter();
  }
  applySettings(r);
  // DestroyFixture resets the body's mass from the fixtures left, and applySettings returns early
  // when no setting changed.
  if (rebuilt) applyMass(r);
}

void PhysicsWorld2D::Impl::syncAll() {
  for (auto& r : records) syncRecord(*r);
  std::uint64_t revision = Physics2D::settings().matrixRevision();
  // Revision numbers are unique over the program, so a plain inequality also catches settings that
  // were replaced as a whole.
  if (revision != matrixRevision) {
    matrixRevision = revision;
    for (auto& e : entries)
      for (b2Fixture* f : e->fixtures) f->Refilter();
  }
}

void PhysicsWorld2D::Impl::writeBack(BodyRecord& r) {
  if (!r.rigidbody || r.body->GetType() == b2_staticBody || !r.body->IsEnabled()) return;
  b2Vec2 p = r.body->GetPosition();
  float a = r.body->GetAngle();
  if (p == r.bodyPosition && a == r.bodyAngle) return;
  GameObject& object = *r.object;
  if (!(p == r.bodyPosition)) {
    Vector3 at = object.position();
    object.setPosition({p.x, p.y, at.z});
  }
  if (a != r.bodyAngle) {
    // Turned by the difference, so a mirrored object stays mirrored; kept
    // unit length so thousands of steps do not drift into a scale.
    Quaternion q = Quaternion::fromEulerZ((a - r.bodyAngle) * kDegreesPerRadian) * object.rotation();
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n > 0) q = {q.x / n, q.y / n, q.z / n, q.w / n};
    object.setRotation(q);
  }
  // The object's pose is read again and not taken from the body, since the way through its
  // transform may round differently. Otherwise the next syncRecord would take that difference for
  // a move by code and set the body's transform again.
  Pose pose = poseOf(object);
  r.objectPosition = pose.position;
  r.objectAngle = pose.angle;
  r.bodyPosition = p;
  r.bodyAngle = a;
}

// --- Impl: contacts ----------------------------------------------------------------

bool PhysicsWorld2D::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  ColliderEntry* a = entryOfFixture(fa);
  ColliderEntry* b = entryOfFixture(fb);
  if (!a || !b) return false;
  // Triggers never push; their overlaps are found after each step.
  if (a->isTrigger || b->isTrigger) return false;
  return Physics2D::settings().layersCollide(a->record->layer, b->record->layer);
}

void PhysicsWorld2D::Impl::BeginContact(b2Contact* contact) {
  ColliderEntry* a = entryOfFixture(contact->GetFixtureA());
  ColliderEntry* b = entryOfFixture(contact->GetFixtureB());
  if (!a || !b || a->isTrigger || b->isTrigger) return;
  Touch& t = touching[keyOf(*a, *b)];
  // Counted per pair of colliders, not of fixtures: a ball on a floor made of two convex pieces
  // can bring the count to 2 but gives a single enter, and the exit waits until the count is back
  // at 0.
  if (t.fixturesTouching++ > 0) return;
  // The collider attached first is always side a, whichever way round Box2D names the fixtures, so
  // enter, stay and exit of a pair agree on their direction.
  bool swapped = b->serial < a->serial;
  ColliderEntry* first = swapped ? b : a;
  ColliderEntry* second = swapped ? a : b;
  t.a = first->collider;
  t.b = second->collider;
  t.beganAtStep = steps;

  ContactEvent event{ContactEventKind::CollisionEnter, t.a, t.b, {}, {}, {}};
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  event.normal = fromB2(manifold.normal) * (swapped ? -1.0f : 1.0f);  // Box2D's points from A to B
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) event.points.push_back(fromB2(manifold.points[i]));
  event.relativeVelocity =
      fromB2(second->record->body->GetLinearVelocity()) - fromB2(first->record->body->GetLinearVelocity());
  events.push_back(std::move(event));
}

// Also runs outside a step, when a touching fixture is destroyed or its body is disabled; the exit
// then waits in the queue for the next dispatch.
void PhysicsWorld2D::Impl::EndContact(b2Contact* contact) {
  ColliderEntry* a = entryOfFixture(contact->GetFixtureA());
  ColliderEntry* b = entryOfFixture(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = touching.find(keyOf(*a, *b));
  if (it == touching.end()) return;
  if (--it->second.fixturesTouching > 0) return;
  ColliderEntry* first = a->serial < b->serial ? a : b;
  ColliderEntry* second = first == a ? b : a;
  ContactEvent event{ContactEventKind::CollisionExit, it->second.a, it->second.b, {}, {}, {}};
  event.relativeVelocity =
      fromB2(second->record->body->GetLinearVelocity()) - fromB2(first->record->body->GetLinearVelocity());
  events.push_back(std::move(event));
  touching.erase(it);
}

// ShouldCollide keeps triggers out of Box2D's contacts, so their overlaps are found afresh here
// and compared with the previous set: a pair in both is a stay, one only in the new set an enter,
// and one only in the old set an exit.
void PhysicsWorld2D::Impl::findTriggerOverlaps() {
  const PhysicsSettings2D& settings = Physics2D::settings();
  std::map<PairKey, std::pair<Ref<Collider2D>, Ref<Collider2D>>> now;
  for (auto& up : entries) {
    ColliderEntry& e = *up;
    // Fixtures of a disabled body have no proxy in Box2D's tree, so GetAABB below must not be
    // asked for one.
    if (!e.isTrigger || !e.record->body->IsEnabled()) continue;
    for (b2Fixture* f : e.fixtures) {
      const b2Transform& xf = f->GetBody()->GetTransform();
      queryAABB(*world, f->GetAABB(0), [&](b2Fixture* g) {
        ColliderEntry* o = entryOfFixture(g);
        if (!o || o == &e || o->record == e.record) return true;
        if (!settings.layersCollide(e.record->layer, o->record->layer)) return true;
        PairKey key = keyOf(e, *o);
        // Two triggers find each other from both sides, and a collider may have several pieces;
        // the pair still counts once.
        if (now.count(key)) return true;
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform())) {
          bool eFirst = e.serial < o->serial;
          now[key] = {Ref<Collider2D>(eFirst ? e.collider : o->collider), Ref<Collider2D>(eFirst ? o->collider : e.collider)};
        }
        return true;
      });
    }
  }
  for (auto& [key, pair] : now) {
    bool stays = overlapping.count(key) > 0;
    events.push_back({stays ? ContactEventKind::TriggerStay : ContactEventKind::TriggerEnter, pair.first, pair.second, {}, {}, {}});
  }
  for (auto& [key, pair] : overlapping)
    if (!now.count(key)) events.push_back({ContactEventKind::TriggerExit, pair.first, pair.second, {}, {}, {}});
  overlapping = std::move(now);
}

void PhysicsWorld2D::Impl::queueStays() {
  for (auto& [key, t] : touching) {
    // A contact that began in this step has already queued its enter, so its first stay comes one
    // step later.
    if (t.beganAtStep == steps) continue;
    ContactEvent event{ContactEventKind::CollisionStay, t.a, t.b, {}, {}, {}};
    auto ea = entryOf.find(t.a.get()), eb = entryOf.find(t.b.get());
    if (ea != entryOf.end() && eb != entryOf.end())
      event.relativeVelocity = fromB2(eb->second->record->body->GetLinearVelocity()) -
                               fromB2(ea->second->record->body->GetLinearVelocity());
    events.push_back(std::move(event));
  }
}

void PhysicsWorld2D::Impl::dropPairsOf(const ColliderEntry& entry) {
  for (auto it = overlapping.begin(); it != overlapping.end();) {
    if (it->first.first == entry.serial || it->first.second == entry.serial) {
      events.push_back({ContactEventKind::TriggerExit, it->second.first, it->second.second, {}, {}, {}});
      it = overlapping.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// Calls the contact handlers on self's object, with other as the counterpart. They are gathered
// first as Refs because a callback may add or destroy components, which would upset a loop over
// components().
void deliver(const ContactEvent& event, Collider2D& self, Collider2D& other, bool selfIsB) {
  GameObject* object = self.owner();
  if (!object) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object->components())
    if (dynamic_cast<Behaviour*>(c.get()) && dynamic_cast<ContactHandler2D*>(c.get())) handlers.emplace_back(c.get());
  Ref<Collider2D> selfRef(&self), otherRef(&other);
  for (auto& ref : handlers) {
    Component* c = ref.get();
    // Checked just before each call, since an earlier handler may have disabled or destroyed this
    // one, or destroyed either collider.
    if (!c || !c->isActiveAndEnabled() || c->isDestroying()) continue;
    if (!selfRef || !otherRef) return;
    auto* handler = dynamic_cast<ContactHandler2D*>(c);
    switch (event.kind) {
      case ContactEventKind::TriggerEnter: handler->onTriggerEnter2D(other); break;
      case ContactEventKind::TriggerStay: handler->onTriggerStay2D(other); break;
      case ContactEventKind::TriggerExit: handler->onTriggerExit2D(other); break;
      case ContactEventKind::CollisionEnter:
      case ContactEventKind::CollisionStay:
      case ContactEventKind::CollisionExit: {
        Collision2D collision;
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        // Stored as b relative to a, normal from a towards b.
        collision.relativeVelocity = selfIsB ? event.relativeVelocity * -1.0f : event.relativeVelocity;
        // With a floor as a and a ball on it as b, the stored normal is (0, 1): the ball gets (0,
        // 1) and the floor (0, -1), each pointing from the other collider towards the receiver.
        Vector2 normal = selfIsB ? event.normal : event.normal * -1.0f;
        for (Vector2 p : event.points) collision.contacts.push_back({p, normal});
        if (event.kind == ContactEventKind::CollisionEnter) handler->onCollisionEnter2D(collision);
        else if (event.kind == ContactEventKind::CollisionStay) handler->onCollisionStay2D(collision);
        else handler->onCollisionExit2D(collision);
        break;
      }
    }
  }
}

}  // namespace

void PhysicsWorld2D::Impl::forget(const Collider2D* collider) {
  std::erase_if(events, [collider](const ContactEvent& e) { return e.a.get() == collider || e.b.get() == collider; });
}

// Delivers each event to both sides, a first. An event added by a handler goes to the end of the
// queue and is taken by the same loop, hence the index and the size read anew each time.
void PhysicsWorld2D::Impl::dispatch() {
  if (dispatching) return;  // the running dispatch takes what is added
  dispatching = true;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // A copy, because a handler that adds events can make the vector move its storage.
    ContactEvent event = events[i];
    if (Collider2D* a = event.a.get(); a && event.b) deliver(event, *a, *event.b, false);
    if (Collider2D* b = event.b.get(); b && event.a) deliver(event, *b, *event.a, true);
  }
  events.clear();
  dispatching = false;
}

// --- PhysicsWorld2D ----------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld2D::PhysicsWorld2D(const PhysicsWorld2D& other) : Component(other), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld2D::~PhysicsWorld2D() { release(false); }

// Returns the engine's world from the cache, else from a root object of the right name, else a new
// one if create is set. The cached Ref is checked on each call, since its world may have been
// destroyed with its scene or be about to be.
PhysicsWorld2D* PhysicsWorld2D::of(Engine& engine, bool create) {
  static std::unordered_map<const Engine*, Ref<PhysicsWorld2D>> known;
  auto usable = [&engine](PhysicsWorld2D* w) {
    return w && w->impl_ && w->owner() && !w->isDestroying() && &w->engine() == &engine && !w->owner()->isTemplate();
  };
  if (auto it = known.find(&engine); it != known.end() && usable(it->second.get())) return it->second.get();
  for (const auto& root : engine.roots()) {
    if (root->name() != kObjectName) continue;
    if (PhysicsWorld2D* w = root->getComponent<PhysicsWorld2D>(); usable(w)) {
      known[&engine] = w;
      return w;
    }
  }
  if (!create) return nullptr;
  GameObject* object = engine.createObject(kObjectName);
  PhysicsWorld2D* world = object->addComponent<PhysicsWorld2D>();
  known[&engine] = world;
  return world;
}

void PhysicsWorld2D::awake() {
  fixedStep_ = engine().addFixedStepListener([this](float dt) { step(dt); });
  // Bodies still awake move on their own: the game keeps stepping at full rate.
  // (a push given by code wakes a body between steps, so each is asked anew).
  wakeSource_ = engine().addWakeSource([this] {
    if (impl_ && impl_->world)
      for (const b2Body* b = impl_->world->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody && b->IsAwake()) return 0.0;
    return std::numeric_limits<double>::infinity();
  });
  adoptOrphans();
}

void PhysicsWorld2D::onDestroy() { release(true); }

// Can run from onDestroy and again from the destructor; the second call stops at the missing
// impl_. Only a call with destroyed set reports exits and marks survivors as orphans.
void PhysicsWorld2D::release(bool destroyed) {
  if (!impl_) return;
  Engine* engine = owner() ? &owner()->engine() : nullptr;
  if (engine && fixedStep_) engine->removeFixedStepListener(fixedStep_);
  if (engine && wakeSource_) engine->removeWakeSource(wakeSource_);
  fixedStep_ = wakeSource_ = 0;
  if (destroyed) {
    // Every contact ends with the world; those kept across the load hear it
    // (handlers being destroyed hear nothing).
    Impl& w = *impl_;
    for (auto& [key, pair] : w.overlapping)
      w.events.push_back({ContactEventKind::TriggerExit, pair.first, pair.second, {}, {}, {}});
    for (auto& [key, t] : w.touching) w.events.push_back({ContactEventKind::CollisionExit, t.a, t.b, {}, {}, {}});
    w.overlapping.clear();
    w.touching.clear();
    // Runs while the records still exist, because a handler may disable a collider and detach
    // needs them for that.
    w.dispatch();
  }
  bool survivors = false;
  for (auto& r : impl_->records) {
    bool survives = destroyed && r->object && !r->object->isDestroying();
    for (ColliderEntry* e : r->colliders) {
      e->collider->world_ = nullptr;
      e->collider->orphaned_ = survives;
    }
    if (Rigidbody2D* rb = r->rigidbody) {
      // Kept on the component so that attach can hand the motion to a body in the next world.
      rb->velocity_ = fromB2(r->body->GetLinearVelocity());
      rb->angularVelocity_ = r->body->GetAngularVelocity() * kDegreesPerRadian;
      rb->world_ = nullptr;
      rb->orphaned_ = survives;
    }
    survivors = survivors || survives;
  }
  impl_.reset();
  // Objects kept across a scene load take their colliders into the next
  // scene's world once it is built (or into one of their own).
  if (survivors && engine && destroyed) {
    // The listener's id is known only once add has returned, so it sits in shared storage that the
    // listener reads later to remove itself. That makes it act on one scene load and not on each
    // one after.
    auto id = std::make_shared<ListenerId>(0);
    *id = engine->scenes().sceneLoaded.add([engine, id](int, const std::string&) {
      engine->scenes().sceneLoaded.remove(*id);
      if (hasOrphans(*engine)) PhysicsWorld2D::of(*engine, true)->adoptOrphans();
    });
  }
}

bool PhysicsWorld2D::hasOrphans(Engine& engine) {
  for (Collider2D* c : engine.findObjectsOfType<Collider2D>())
    if (c->orphaned_ && !c->world_ && c->isActiveAndEnabled() && !c->isDestroying()) return true;
  for (Rigidbody2D* rb : engine.findObjectsOfType<Rigidbody2D>())
    if (rb->orphaned_ && !rb->world_ && rb->isActiveAndEnabled() && !rb->isDestroying()) return true;
  return false;
}

// May run twice for one scene load, from awake and from the scene listener. attach clears
// orphaned_, so what was taken in the first time is passed over the second time.
void PhysicsWorld2D::adoptOrphans() {
  if (!impl_ || !owner()) return;
  for (Collider2D* c : engine().findObjectsOfType<Collider2D>())
    if (c->orphaned_ && !c->world_ && c->isActiveAndEnabled() && !c->isDestroying()) attach(*c);
  for (Rigidbody2D* rb : engine().findObjectsOfType<Rigidbody2D>())
    if (rb->orphaned_ && !rb->world_ && rb->isActiveAndEnabled() && !rb->isDestroying()) attach(*rb);
}

// The order matters: syncAll lets moves made by code in before the simulation, writeBack moves the
// objects before any handler runs, and dispatch comes last, when Box2D has finished stepping and
// handlers may destroy colliders or move objects.
void PhysicsWorld2D::step(float dt) {
  if (!impl_ || !(dt > 0)) return;
  const PhysicsSettings2D& settings = Physics2D::settings();
  Impl& w = *impl_;
  w.world->SetGravity(toB2(settings.gravity));
  w.syncAll();
  // Raised before Step, so that contacts beginning in it carry this number and queueStays can tell
  // them apart.
  ++w.steps;
  w.world->Step(dt, std::max(1, settings.velocityIterations), std::max(1, settings.positionIterations));
  for (auto& r : w.records) w.writeBack(*r);
  w.findTriggerOverlaps();
  w.queueStays();
  w.dispatch();
}

void PhysicsWorld2D::syncTransforms() {
  if (impl_) impl_->syncAll();
}

int PhysicsWorld2D::bodyCount() const { return impl_ ? int(impl_->records.size()) : 0; }
int PhysicsWorld2D::colliderCount() const { return impl_ ? int(impl_->entries.size()) : 0; }
long long PhysicsWorld2D::stepCount() const { return impl_ ? impl_->steps : 0; }

// Gives the collider an entry with a new serial on its object's record. A collider that was
// disabled and enabled again therefore counts as a new partner, and its contacts begin with an
// enter.
void PhysicsWorld2D::attach(Collider2D& c) {
  if (!impl_ || c.world_ == this || !c.owner()) return;
  if (c.world_) c.world_->detach(c);
  Impl& w = *impl_;
  GameObject& object = c.gameObject();
  if (!object.getComponent<Rigidbody2D>() && object.parent())
    if (Rigidbody2D* above = object.parent()->getComponentInParent<Rigidbody2D>())
      log::warn("Collider on \"", object.name(), "\" does not move with the Rigidbody2D of \"",
                above->gameObject().name(), "\": a collider moves with a body on its own object only");
  BodyRecord& r = w.ensureRecord(object);
  // Brings r.linear up to date first, as makeFixtures builds from it.
  w.syncRecord(r);
  auto entry = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *entry;
  e.collider = &c;
  e.record = &r;
  e.serial = w.nextSerial++;
  w.entries.push_back(std::move(entry));
  w.entryOf[&c] = &e;
  r.colliders.push_back(&e);
  c.world_ = this;
  c.orphaned_ = false;
  w.makeFixtures(e);
  w.applyMass(r);
}

// world_ is cleared first, so a second detach from a handler returns at once. The trigger pairs go
// next, then the fixtures, whose destruction still needs the entry for EndContact, and only then
// the entry and perhaps the record.
void PhysicsWorld2D::detach(Collider2D& c, bool notify) {
  if (c.world_ != this) return;
  c.world_ = nullptr;
  c.orphaned_ = false;
  if (!impl_) return;
  Impl& w = *impl_;
  auto it = w.entryOf.find(&c);
  if (it == w.entryOf.end()) return;
  ColliderEntry* e = it->second;
  BodyRecord& r = *e->record;
  w.dropPairsOf(*e);
  w.destroyFixtures(*e);
  std::erase(r.colliders, e);
  w.entryOf.erase(it);
  std::erase_if(w.entries, [e](const auto& p) { return p.get() == e; });
  w.applyMass(r);
  w.dropRecordIfEmpty(r);
  if (notify) w.dispatch();
  else w.forget(&c);
}

// Joins the body that the object's colliders already use, or creates it, so collider and
// Rigidbody2D may be attached in either order.
void PhysicsWorld2D::attach(Rigidbody2D& rb) {
  if (!impl_ || rb.world_ == this || !rb.owner()) return;
  if (rb.world_) rb.world_->detach(rb);
  Impl& w = *impl_;
  BodyRecord& r = w.ensureRecord(rb.gameObject());
  if (r.rigidbody && r.rigidbody != &rb) {
    log::warn("\"", rb.gameObject().name(), "\" has two Rigidbody2D; only the first moves it");
    w.dropRecordIfEmpty(r);
    return;
  }
  w.syncRecord(r);
  r.rigidbody = &rb;
  rb.world_ = this;
  rb.orphaned_ = false;
  // The type must be set before the velocities, because Box2D ignores a velocity given to a static
  // body.
  w.applySettings(r);
  b2Body& body = *r.body;
  body.SetLinearVelocity(toB2(rb.velocity_));
  body.SetAngularVelocity(rb.angularVelocity_ / kDegreesPerRadian);
  if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0) body.ApplyForceToCenter(toB2(rb.pendingForce_), true);
  if (rb.pendingTorque_ != 0) body.ApplyTorque(rb.pendingTorque_, true);
  rb.pendingForce_ = {};
  rb.pendingTorque_ = 0;
}

// Saves the velocities for a later attach, then leaves the body to the object's colliders with the
// default settings; the record goes only if no collider is left.
void PhysicsWorld2D::detach(Rigidbody2D& rb, bool notify) {
  if (rb.world_ != this) return;
  rb.world_ = nullptr;
  rb.orphaned_ = false;
  if (!impl_) return;
  Impl& w = *impl_;
  BodyRecord* r = w.findRecord(rb.gameObject());
  if (!r || r->rigidbody != &rb) return;
  rb.velocity_ = fromB2(r->body->GetLinearVelocity());
  rb.angularVelocity_ = r->body->GetAngularVelocity() * kDegreesPerRadian;
  r->rigidbody = nullptr;
  w.applySettings(*r);
  r->body->SetLinearVelocity({0, 0});
  r->body->SetAngularVelocity(0);
  w.dropRecordIfEmpty(*r);
  if (notify) w.dispatch();
}

// --- Queries ---------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld2D::overlapPoint(Vector2 point, std::uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (!impl_ || !usable(point)) return out;
  Impl& w = *impl_;
  w.syncAll();
  b2Vec2 p = toB2(point);
  b2AABB box{p - b2Vec2(kWeld, kWeld), p + b2Vec2(kWeld, kWeld)};
  queryAABB(*w.world, box, [&](b2Fixture* f) {
    ColliderEntry* e = Impl::entryOfFixture(f);
    if (!e || !answersQuery(*e, layerMask)) return true;
    if (std::find(out.begin(), out.end(), e->collider) != out.end()) return true;
    if (f->TestPoint(p)) out.push_back(e->collider);
    return true;
  });
  sortTopMostFirst(out);
  return out;
}

std::vector<Collider2D*> PhysicsWorld2D::overlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
  // Zero, negative and NaN radii all become a point query.
  if (!(radius > 0)) return overlapPoint(center, layerMask);
  std::vector<Collider2D*> out;
  if (!impl_ || !usable(center) || !usable(radius)) return out;
  Impl& w = *impl_;
  w.syncAll();
  b2CircleShape circle;
  circle.m_p = toB2(center);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box{toB2(center) - b2Vec2(radius, radius), toB2(center) + b2Vec2(radius, radius)};
  queryAABB(*w.world, box, [&](b2Fixture* f) {
    ColliderEntry* e = Impl::entryOfFixture(f);
    if (!e || !answersQuery(*e, layerMask)) return true;
    if (std::find(out.begin(), out.end(), e->collider) != out.end()) return true;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) out.push_back(e->collider);
    return true;
  });
  sortTopMostFirst(out);
  return out;
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycast(Vector2 origin, Vector2 direction, float distance,
                                                  std::uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  if (!impl_ || !usable(origin) || !finite(direction) || std::isnan(distance)) return hits;
  float length = std::hypot(direction.x, direction.y);
  auto pointHits = [&](Vector2 normal) {
    for (Collider2D* c : overlapPoint(origin, layerMask)) hits.push_back({c, origin, normal, 0, 0});
  };
  if (length <= 0 || distance <= 0) {
    pointHits({});
    return hits;
  }
  Vector2 unit = direction * (1.0f / length);
  float reach = std::min(distance, kLongestRay);
  Vector2 end = origin + unit * reach;
  // Near x = 1000 floats are about 0.00006 apart, so a reach of 0.00001 gives end == origin, and
  // Box2D does not accept a ray of zero length.
  if (end == origin) {  // too short to leave its starting point
    pointHits({});
    return hits;
  }
  // overlapPoint, called inside pointHits, syncs the world, so only the other branch has to do it.
  if (Physics2D::settings().queriesStartInColliders) pointHits(unit * -1.0f);
  else impl_->syncAll();
  std::vector<RaycastHit2D> along;
  RayCallback callback([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
    ColliderEntry* e = Impl::entryOfFixture(f);
    // Returning -1 makes Box2D pass over the fixture, while 1 goes on with the ray at full length.
    // That way hits behind the nearest one are reported too, in no fixed order, which is why they
    // are sorted afterwards.
    if (!e || !answersQuery(*e, layerMask)) return -1.0f;
    for (auto& h : hits)
      if (h.collider == e->collider) return 1.0f;  // already hit where the ray starts
    for (auto& h : along) {
      if (h.collider != e->collider) continue;
      // Of several pieces of one collider the nearest hit counts. With a reach of 10, a fraction
      // of 0.25 is a distance of 2.5.
      if (fraction < h.fraction) h = {e->collider, fromB2(point), fromB2(normal), fraction * reach, fraction};
      return 1.0f;
    }
    along.push_back({e->collider, fromB2(point), fromB2(normal), fraction * reach, fraction});
    return 1.0f;
  });
  impl_->world->RayCast(&callback, toB2(origin), toB2(end));
  // Nearest first; at equal distance the top-most first.
  std::vector<std::pair<std::vector<int>, RaycastHit2D>> keyed;
  for (auto& h : along) keyed.emplace_back(drawKey(h.collider->gameObject()), h);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
    return x.first > y.first;
  });
  for (auto& [key, h] : keyed) hits.push_back(h);
  return hits;
}

}  // namespace lf
