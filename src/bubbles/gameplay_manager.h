#pragma once
// The bubble game's loop: the first tap starts a game, taps on bubbles are
// judged against the target (a right one pops and scores, a wrong one only
// shakes), the last target of a cycle brings the next cycle, and the end of
// the time hands the gifts won to the gift panel. One game a scene load: a
// new game reloads the scene.

#include <string>

#include "platform/core/core.h"

namespace lf {

class Spawner;
class ObjetivoJuego;
class ProgressBarTiempoDeJuego;
class ProgressBarRecompenza;
class Burbuja;

class GameplayManager : public SingleInstance<GameplayManager> {
  LF_BEHAVIOUR(GameplayManager)

 public:
  static void describe(TypeBuilder<GameplayManager>& t);
  // Seconds between a pop and the bubble's removal, and before the next cycle.
  static constexpr float kRetrasoReventar = 0.2f;

  Ref<GameObject> _objetivo;
  Ref<Spawner> _spawner;
  Ref<ProgressBarTiempoDeJuego> _progressBarTiempoDeJuego;
  Ref<ProgressBarRecompenza> _progressBarRecompenza;

  bool GameplayActivo() const { return _gameplayActivo; }
  void GameplayActivo(bool activo) { _gameplayActivo = activo; }
  bool PresentarRecompenzas() const { return _presentarRecompenzas; }
  void PresentarRecompenzas(bool presentar) { _presentarRecompenzas = presentar; }
  Spawner* GetSpawner() const;
  int CantidadRewards() const { return cantidadRewards; }
  // True once this scene's game has ended (taps no longer start one).
  bool JuegoTerminado() const { return juegoTerminado_; }
  // The world whose bubbles this scene plays.
  const std::string& MundoJugado() const { return mundo_; }

  // Loads the now current world's bubbles and shows the game's menu (the
  // world panel's play button).
  void IniciarJuego();
  // Judges a bubble the player hit.
  void DeterminarTipoDeBurbujaGolpeada(GameObject& golpeado);
  // The next cycle of bubbles with a new target.
  void NuevoCicloSpawn();

  void awake() override;
  void start() override;
  void update() override;

 private:
  // Sets the spawner's pool to the current world's templates; false when the world has none.
  bool EstablecerBurbujasSpawner();
  void empezarJuego();
  void entregarRecompenzas();

  int cantidadRewards = 0;
  Ref<ObjetivoJuego> _objetivoJuego;
  bool _gameplayActivo = false;
  bool _presentarRecompenzas = false;
  bool juegoTerminado_ = false;
  std::string mundo_;
};

}  // namespace lf
