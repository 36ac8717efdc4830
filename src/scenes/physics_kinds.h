#pragma once
// Scene-data kinds of the physics components: colliders (with their
// material) and rigid bodies.

namespace lf::scenes {

// Registers CircleCollider2D, BoxCollider2D, PolygonCollider2D and
// Rigidbody2D with the scene-data reader (nothing in a build without physics).
void registerPhysicsKinds();

}  // namespace lf::scenes
