/*
 * Runs the bubble game from update: a fresh touch either starts a game or is cast into the physics
 * world and judged. The spawner's pool comes from the stored world, and each cycle spawns bubbles
 * before a target is chosen among them. Two flags with public setters steer the flow:
 * _gameplayActivo lets taps be judged, and _presentarRecompenzas makes update hand over the gifts.
 * Delayed calls to NuevoCicloSpawn link one cycle to the next.
 */
#include "bubbles/gameplay_manager.h"

#include "audio/audio_manager.h"
#include "bubbles/burbuja.h"
#include "bubbles/mundos.h"
#include "bubbles/objetivo_juego.h"
#include "bubbles/progress_bar_tiempo.h"
#include "bubbles/progress_bar_recompenza.h"
#include "bubbles/spawner.h"
#include "bubbles/ui_manager_minijuego.h"
#include "data/manager/manejador_datos.h"
#include "platform/physics/physics.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

void GameplayManager::describe(TypeBuilder<GameplayManager>& t) {
  t.required("_objetivo", &GameplayManager::_objetivo)
      .required("_spawner", &GameplayManager::_spawner)
      .required("_progressBarTiempoDeJuego", &GameplayManager::_progressBarTiempoDeJuego)
      .required("_progressBarRecompenza", &GameplayManager::_progressBarRecompenza);
  t.operation("IniciarJuego", &GameplayManager::IniciarJuego)
      .operation("NuevoCicloSpawn", &GameplayManager::NuevoCicloSpawn);
}

void GameplayManager::awake() { claimInstance(); }

Spawner* GameplayManager::GetSpawner() const { return _spawner.get(); }

void GameplayManager::start() {
  _gameplayActivo = false;
  _presentarRecompenzas = false;
  if (GameObject* objetivo = _objetivo.get()) _objetivoJuego = objetivo->getComponent<ObjetivoJuego>();
  EstablecerBurbujasSpawner();
}

bool GameplayManager::EstablecerBurbujasSpawner() {
  Mundo mundo = mundoActualGuardado(ManejadorDatos::Instance());
  mundo_ = mundo.Nombre.value_or("");
  log::info("mundoSeleccionado: ", mundo_);
  std::vector<GameObject*> plantillas = plantillasDeMundo(engine(), mundo_);
  // An empty list is handed over too; the return value tells the caller whether the world has
  // anything to play.
  if (Spawner* spawner = _spawner.get()) spawner->EstablecerBurbujasSpawnPool(plantillas);
  return !plantillas.empty();
}

void GameplayManager::IniciarJuego() {
  // The pool is loaded again because the current world may differ from the one read at scene
  // start.
  bool hayBurbujas = EstablecerBurbujasSpawner();
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  if (!ui) return;
  ui->SeleccionarMundo();
  ui->MostrarErrorMundo(hayBurbujas ? "" : UIManagerMinijuego::kMundoSinBurbujas);
}

void GameplayManager::update() {
  EventSystem* events = EventSystem::current();
  // Only the frame in which a touch begins counts, so a finger held down gives one tap.
  const bool tocoAhora = events && events->touchCount() > 0 && events->touch().phase == TouchPhase::Began;
  const bool sobreInterfaz = events && (events->pointerOverInterface() || events->focused());
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();

  if (_gameplayActivo) {
    engine().keepAwake();  // the clock and the bubbles run at full rate
    ProgressBarTiempoDeJuego* tiempo = _progressBarTiempoDeJuego.get();
    if (tocoAhora && tiempo && tiempo->PorcentajeLlenado() > 0) {
      // Taps on the interface do not reach bubbles behind it. Leaving here also skips the
      // hand-over below for this frame, but its flag stays set for a later one.
      if (sobreInterfaz) return;
      Vector2 punto = events->screenToWorld(events->touch().position);
      // A ray with no length asks which collider lies at the touched point.
      RaycastHit2D hit = Physics2D::raycast(engine(), punto, {0, 0});
      if (hit.collider) DeterminarTipoDeBurbujaGolpeada(hit.collider->gameObject());
    }
  } else if (tocoAhora) {
    if (sobreInterfaz || (ui && ui->estaPanelMundoAbierto())) return;
    // One game a scene load: after the hand-over the scene is loaded again for a new one.
    if (!juegoTerminado_ && !_presentarRecompenzas) empezarJuego();
  }

  if (_presentarRecompenzas) entregarRecompenzas();
}

void GameplayManager::empezarJuego() {
  // The stored world may have changed on the world panel since the scene started.
  EstablecerBurbujasSpawner();
  Spawner* spawner = _spawner.get();
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  if (!spawner || spawner->BurbujasSpawnPool().empty()) {
    log::warn("GameplayManager: the world ", mundo_, " has no bubble templates; no game starts");
    if (ui) ui->MostrarErrorMundo(UIManagerMinijuego::kMundoSinBurbujas);
    return;
  }
  if (ui) ui->IniciarGameplayMinijuego();
  else _gameplayActivo = true;
  // Spawning must come before the target choice; otherwise the target could be a kind that is not
  // on screen.
  spawner->IniciarCicloSpawn();
  if (ObjetivoJuego* objetivo = _objetivoJuego.get()) objetivo->CambiarObjetivo(spawner->ObtenerBurbujasSpawneadas());
}

void GameplayManager::entregarRecompenzas() {
  // The flag is cleared first so the hand-over runs once per request. Cancelling the invoke drops
  // a cycle still waiting out its 0.2 s.
  _presentarRecompenzas = false;
  juegoTerminado_ = true;
  cancelInvoke("NuevoCicloSpawn");
  cantidadRewards = _progressBarRecompenza ? _progressBarRecompenza->ObtenerCantidadRecompenzas() : 0;
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  if (!ui) return;
  ui->CambiarRewardsGainedText(cantidadRewards);
  // With no listener the gifts would go nowhere, so that case is logged; the game's items are
  // hidden either way.
  if (!ui->giftsWon.empty()) ui->giftsWon.emit();
  else log::error("GameplayManager: the minigame screen has no RegalosManager to hand the gifts to");
  ui->EsconderItemsDeJuego();
}

void GameplayManager::DeterminarTipoDeBurbujaGolpeada(GameObject& golpeado) {
  Burbuja* burbuja = golpeado.getComponent<Burbuja>();
  GameObject* contenido = golpeado.child(0);
  GameObject* objetivo = _objetivo ? _objetivo->child(0) : nullptr;
  if (!contenido || !objetivo) return;
  if (burbuja && burbuja->Reventada()) return;  // popping already: it counted once
  ObjetivoJuego* juego = _objetivoJuego.get();
  const std::string buscado = juego ? juego->NombreObjetivo() : std::string();
  const Sprite* tipo = burbuja ? burbuja->Contenido() : nullptr;
  AudioManager* audio = AudioManager::Instance();
  // Kinds are compared by sprite name, so two bubbles with equally named pictures are the same
  // kind. A bubble without a picture, or a game without a target, counts as a wrong tap.
  if (!tipo || buscado.empty() || tipo->name != buscado) {
    if (audio) audio->sonidoBurbujaErronea();
    if (burbuja) burbuja->Erronea();
    else if (Animator* a = golpeado.getComponentInChildren<Animator>()) a->setTrigger("erronea");
    return;
  }
  // Popping comes at once but removal waits 0.2 s. A second tap in that gap meets the Reventada()
  // check above and scores nothing.
  if (burbuja) burbuja->Reventar();
  if (audio) audio->sonidoBurbujaCorrecta();
  engine().destroy(&golpeado, kRetrasoReventar);
  Spawner* spawner = _spawner.get();
  if (spawner) spawner->RestarObjetivo();
  if (ProgressBarRecompenza* barra = _progressBarRecompenza.get()) barra->SumarProgresoRecompenza(1);
  // The count is read after RestarObjetivo so that this hit is included. Cancelling before the
  // invoke leaves at most one next cycle queued.
  if (spawner && spawner->CantidadObjetivosActuales() == 0) {
    cancelInvoke("NuevoCicloSpawn");
    invoke("NuevoCicloSpawn", kRetrasoReventar);
  }
}

void GameplayManager::NuevoCicloSpawn() {
  Spawner* spawner = _spawner.get();
  // This call arrives 0.2 s after the last pop, and the game may have ended meanwhile; an inactive
  // game gets no new bubbles.
  if (!spawner || !_gameplayActivo) return;
  spawner->IniciarCicloSpawn();
  if (ObjetivoJuego* objetivo = _objetivoJuego.get()) objetivo->CambiarObjetivo(spawner->ObtenerBurbujasSpawneadas());
}

}  // namespace lf
