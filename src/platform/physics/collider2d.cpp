/*
 * Builds each collider's outline from its settings and moves the collider in and out of the
 * physics world. The localShape overrides make the outline in object space and pass it through
 * laidOut, which mirrors it where needed; worldShape then carries it through the object's current
 * matrix for bounds and overlapPoint. Those two work from the transform itself and not from the
 * Box2D body, so they also see moves the world has not taken in yet. onEnable and onDisable attach
 * and detach, and world_ tells which world holds the collider.
 */
#include "platform/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace lf {

namespace {

// The outline in world space.
LocalShape worldShape(const Collider2D& c) {
  LocalShape shape = c.localShape();
  Affine2 m = Affine2::fromMatrix(c.gameObject().localToWorld());
  if (shape.kind == LocalShape::Kind::Circle) {
    shape.center = m.apply(shape.center);
    // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 under
    // scale (2, 3) becomes 1.5. makeFixtures uses the same rule, so this outline and the simulated
    // one agree.
    shape.radius *= std::max(m.scaleX(), m.scaleY());
  } else {
    for (Vector2& p : shape.points) p = m.apply(p);
  }
  return shape;
}

float cross(Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

bool onSegment(Vector2 p, Vector2 a, Vector2 b) {
  float len = std::hypot(b.x - a.x, b.y - a.y);
  // The cross product is the point's distance from the line times len, so edges longer than 1
  // allow a distance of 1e-5. For shorter edges the bound on the product stays at 1e-5.
  if (std::fabs(cross(a, b, p)) > 1e-5f * std::max(len, 1.0f)) return false;
  return p.x >= std::min(a.x, b.x) - 1e-5f && p.x <= std::max(a.x, b.x) + 1e-5f &&
         p.y >= std::min(a.y, b.y) - 1e-5f && p.y <= std::max(a.y, b.y) + 1e-5f;
}

// Inside or on the edge of a simple polygon of any winding.
bool insidePolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool inside = false;
  std::size_t n = poly.size();
  if (n < 3) return false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = poly[i], b = poly[j];
    if (onSegment(p, a, b)) return true;
    // Counts the edges a ray to the right crosses; an odd count means inside. The first test holds
    // only when the edge's ends lie on different sides of p.y, so the division never meets a
    // height of zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

Collider2D::~Collider2D() {
  // Normally gone already (onDisable); this only guards against leaks.
  if (world_) world_->detach(*this, false);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!owner()) return nullptr;
  Rigidbody2D* rb = owner()->getComponent<Rigidbody2D>();
  return rb && rb->enabled() ? rb : nullptr;
}

Bounds2D Collider2D::bounds() const {
  if (!owner()) return {};
  LocalShape shape = worldShape(*this);
  if (shape.kind == LocalShape::Kind::Circle) return {shape.center, {shape.radius, shape.radius}};
  if (shape.points.empty()) {
    Vector3 p = owner()->position();
    return {{p.x, p.y}, {}};
  }
  Vector2 lo = shape.points[0], hi = shape.points[0];
  for (Vector2 p : shape.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Collider2D::overlapPoint(Vector2 world) const {
  if (!world_ || !owner()) return false;
  LocalShape shape = worldShape(*this);
  if (shape.kind == LocalShape::Kind::Circle) {
    float dx = world.x - shape.center.x, dy = world.y - shape.center.y;
    return shape.radius > 0 && dx * dx + dy * dy <= shape.radius * shape.radius;
  }
  return insidePolygon(shape.points, world);
}

void Collider2D::onEnable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(engine(), true)) world->attach(*this);
}

void Collider2D::onDisable() {
  if (world_) world_->detach(*this);
}

// A collider of a mirrored interface object lies on the other side of its
// pivot, as the object's picture does (its pivot is mirrored too).
LocalShape Collider2D::laidOut(LocalShape s) const {
  if (!owner() || !gameObject().layoutMirrored()) return s;
  s.center.x = -s.center.x;
  for (Vector2& p : s.points) p.x = -p.x;
  // Keep the winding of the outline as written.
  std::reverse(s.points.begin(), s.points.end());
  return s;
}

LocalShape CircleCollider2D::localShape() const {
  LocalShape s;
  s.kind = LocalShape::Kind::Circle;
  s.center = offset;
  s.radius = radius;
  return laidOut(s);
}

LocalShape BoxCollider2D::localShape() const {
  LocalShape s;
  // A negative size gives the same box as a positive one, with its corners still
  // counter-clockwise.
  Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  s.points = {{offset.x - h.x, offset.y - h.y}, {offset.x + h.x, offset.y - h.y},
              {offset.x + h.x, offset.y + h.y}, {offset.x - h.x, offset.y + h.y}};
  return laidOut(s);
}

LocalShape PolygonCollider2D::localShape() const {
  LocalShape s;
  s.points.reserve(points.size());
  for (Vector2 p : points) s.points.push_back(p + offset);
  return laidOut(s);
}

}  // namespace lf
