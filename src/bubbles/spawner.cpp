/*
 * Replaces the bubbles of one cycle with those of the next. IniciarCicloSpawn raises the cycle
 * number, clears the old children and then fills the area round by round, looking for a free place
 * for each new bubble by its radius. The templates come from the scene data unless
 * EstablecerBurbujasSpawnPool has replaced them; with an empty pool a cycle has no bubbles and no
 * targets.
 */
#include "bubbles/spawner.h"

#include <algorithm>
#include <cmath>

#include "bubbles/engine_random.h"
#include "data/xml/helper.h"
#include "platform/services/log.h"

namespace lf {

void Spawner::describe(TypeBuilder<Spawner>& t) {
  t.required("_limiteArriba", &Spawner::_limiteArriba)
      .required("_limiteAbajo", &Spawner::_limiteAbajo)
      .required("_limiteIzquierda", &Spawner::_limiteIzquierda)
      .required("_limiteDerecha", &Spawner::_limiteDerecha)
      .field("_burbujasSpawnPool", &Spawner::_burbujasSpawnPool);
}

void Spawner::EstablecerBurbujasSpawnPool(std::vector<GameObject*> burbujasSpawnPool) {
  _burbujasSpawnPool.clear();
  for (GameObject* plantilla : burbujasSpawnPool)
    if (plantilla) _burbujasSpawnPool.emplace_back(plantilla);
}

void Spawner::RestarObjetivo() {
  if (_cantidadObjetivosActuales > 0) --_cantidadObjetivosActuales;
}

void Spawner::IniciarCicloSpawn() {
  if (_ciclosSpawn < _cantidadMaximaObjetivos) ++_ciclosSpawn;
  // A child with the spawner's own name is spared from destruction, though its colliders are
  // switched off below like the others'. The clearing comes before the placing, because an old
  // collider would make a place look taken.
  for (GameObject* child : gameObject().children())
    if (child->name() != gameObject().name()) engine().destroy(child);
  // Bubbles left from the last cycle are gone as far as placing goes.
  for (GameObject* child : gameObject().children())
    for (Collider2D* c : child->getComponents<Collider2D>()) c->setEnabled(false);
  SpawnearBurbujas();
}

float radioDeBurbuja(const GameObject& plantilla) {
  // The larger scale axis counts, without its sign, so a mirrored template still has a positive
  // radius: scale (-2, 1) and circle radius 0.5 give 1.
  float escala = std::max(std::fabs(plantilla.localScale().x), std::fabs(plantilla.localScale().y));
  if (const auto* circle = plantilla.getComponent<CircleCollider2D>()) return circle->radius * escala;
  if (const auto* box = plantilla.getComponent<BoxCollider2D>())
    return 0.5f * std::max(box->size.x, box->size.y) * escala;
  return 0.5f * escala;
}

Spawner::Zona Spawner::zonaPara(float radio) const {
  // Inside the walls' inner faces, one radius away, so no bubble starts in a wall.
  auto inner = [](const Ref<GameObject>& wall, int side, float fallback) {
    // side picks the face that looks into the area: 0 for the left wall, 1 right, 2 bottom, 3 top.
    // Without a collider in the world the wall's own position stands in, and without a wall the
    // fallback does.
    GameObject* w = wall.get();
    if (!w) return fallback;
    if (const Collider2D* c = w->getComponent<Collider2D>(); c && c->inWorld()) {
      Bounds2D b = c->bounds();
      return side == 0 ? b.max().x : side == 1 ? b.min().x : side == 2 ? b.max().y : b.min().y;
    }
    Vector3 p = w->position();
    return side < 2 ? p.x : p.y;
  };
  Zona z;
  z.xMin = inner(_limiteIzquierda, 0, -4) + radio;
  z.xMax = inner(_limiteDerecha, 1, 4) - radio;
  z.yMin = inner(_limiteAbajo, 2, -6) + radio;
  z.yMax = inner(_limiteArriba, 3, 6) - radio;
  // A bubble too wide for the area gets the middle: faces at -4 and 4 with radius 5 give 1 and -1,
  // so both ends become 0 and the range is not reversed.
  if (z.xMin > z.xMax) z.xMin = z.xMax = (z.xMin + z.xMax) / 2;
  if (z.yMin > z.yMax) z.yMin = z.yMax = (z.yMin + z.yMax) / 2;
  return z;
}

bool Spawner::SePuedeSpawnear(Vector2 posicionSpawn, float radio) {
  _colliders = Physics2D::overlapCircleAll(engine(), posicionSpawn, radio);
  return _colliders.empty();
}

Vector2 Spawner::posicionLibre(float radio) {
  Zona z = zonaPara(radio);
  Random& random = Random::global();
  Vector2 candidata;
  for (int intento = 0; intento < kIntentosPorBurbuja; ++intento) {
    ++intentos_;
    candidata = {random.range(z.xMin, z.xMax), random.range(z.yMin, z.yMax)};
    if (SePuedeSpawnear(candidata, radio)) break;
  }
  return candidata;
}

void Spawner::SpawnearBurbujas() {
  intentos_ = 0;
  _cantidadObjetivosActuales = 0;
  std::vector<GameObject*> pool;
  for (const Ref<GameObject>& plantilla : _burbujasSpawnPool)
    if (plantilla) pool.push_back(plantilla.get());
  EngineRandomBits bits;
  std::vector<GameObject*> tipos = Helper::GetRandomItemsFromList(pool, kTiposPorCiclo, bits);
  std::vector<Ref<GameObject>> creadas;
  // Each round makes one bubble of each drawn kind and counts one target, as the target is one
  // kind: in cycle 2, three kinds give 6 bubbles and 2 targets.
  for (int vuelta = 0; vuelta < _ciclosSpawn && !tipos.empty(); ++vuelta) {
    for (GameObject* plantilla : tipos) {
      Vector2 p = posicionLibre(radioDeBurbuja(*plantilla));
      GameObject* burbuja = engine().instantiate(*plantilla, &gameObject(), {p.x, p.y, 0}, Quaternion{});
      creadas.emplace_back(burbuja);
    }
    ++_cantidadObjetivosActuales;
  }
  _burbujasSpawneadas = std::move(creadas);
}

}  // namespace lf
