#pragma once
// Makes the bubbles of a cycle: up to three kinds drawn from the world's
// templates, min(cycle, 11) of each, each at a random free place between
// the four walls. The bubbles are its children.

#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace lf {

class Spawner : public Behaviour {
  LF_BEHAVIOUR(Spawner)

 public:
  static void describe(TypeBuilder<Spawner>& t);

  static constexpr int _cantidadMaximaObjetivos = 11;
  static constexpr int kTiposPorCiclo = 3;
  // Places tried for one bubble before it goes to the last one tried, so a
  // crowded play area never holds the game up.
  static constexpr int kIntentosPorBurbuja = 24;

  Ref<GameObject> _limiteArriba, _limiteAbajo, _limiteIzquierda, _limiteDerecha;
  std::vector<Ref<GameObject>> _burbujasSpawnPool;

  void IniciarCicloSpawn();
  void EstablecerBurbujasSpawnPool(std::vector<GameObject*> burbujasSpawnPool);
  const std::vector<Ref<GameObject>>& ObtenerBurbujasSpawneadas() const { return _burbujasSpawneadas; }
  const std::vector<Ref<GameObject>>& BurbujasSpawnPool() const { return _burbujasSpawnPool; }
  int CantidadObjetivosActuales() const { return _cantidadObjetivosActuales; }
  // One target fewer; never below zero.
  void RestarObjetivo();
  int CiclosSpawn() const { return _ciclosSpawn; }
  // Whether the world point is free for a bubble of radius `radio`.
  bool SePuedeSpawnear(Vector2 posicionSpawn, float radio);
  // Places tried for the bubbles of the last cycle (for tests and the bench).
  int IntentosUltimoCiclo() const { return intentos_; }

 private:
  struct Zona {
    float xMin, xMax, yMin, yMax;
  };
  void SpawnearBurbujas();
  Zona zonaPara(float radio) const;
  Vector2 posicionLibre(float radio);

  std::vector<Ref<GameObject>> _burbujasSpawneadas;
  std::vector<Collider2D*> _colliders;
  int _ciclosSpawn = 0;
  int _cantidadObjetivosActuales = 0;
  int intentos_ = 0;
};

// The radius in world units of a bubble template's round outline (its
// circle collider, scaled), or of its box when it has no circle.
float radioDeBurbuja(const GameObject& plantilla);

}  // namespace lf
