#pragma once
// The bubble minigame's screen: the menu with the current world, the world
// panel (browse the worlds with the arrows, play an open one), the start
// and end of a game on behalf of the game loop, the gift panel's widgets
// that the world-gift controller fills, a fresh game by reloading the
// scene, and the way back to the main scene.

#include <string>
#include <vector>

#include "data/records/mundo.h"
#include "i18n/idioma.h"
#include "platform/core/core.h"
#include "platform/core/signal.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class ProgressBarRewardsDesbloqueados;

class UIManagerMinijuego : public SingleInstance<UIManagerMinijuego>, public BackKeyHandler {
  LF_BEHAVIOUR(UIManagerMinijuego)

 public:
  static void describe(TypeBuilder<UIManagerMinijuego>& t);
  // Seconds between the gift panel's closing animation and the new game.
  static constexpr float kRetrasoCerrar = 0.5f;
  // Shown on the menu when the current world has no bubble templates (the
  // language tables have no entry for it).
  static constexpr const char* kMundoSinBurbujas = "This world has no bubbles yet";
  // The picture name's prefix before the world number ("mundos_3").
  static constexpr std::size_t kPrefijoSpriteMundo = 7;

  Ref<GameObject> _panelGameplay;
  Ref<GameObject> _panelMenuMinijuego;
  Ref<GameObject> _tapToStartText;
  Ref<ProgressBarRewardsDesbloqueados> _progressBarRewardsDesbloqueados;
  Ref<GameObject> _imgRegalo;
  Ref<GameObject> _txtRegalo;
  Ref<GameObject> _panelRegalos;
  Ref<SpriteRenderer> _imgFondo;
  std::vector<Color> colorMundo;
  Ref<GameObject> _panelSeleccionarMundo;
  Ref<Text> _nombreMundoText;
  Ref<Image> _mundoActualImg;
  Ref<Image> _btnSeleccionarMundoImg;
  Ref<Button> _btnSeleccionarMundo;
  Ref<GameObject> _mundoBloqueado;
  std::vector<SpritePtr> _btnSeleccionarMundoSprites;
  Ref<GameObject> _cat;
  Ref<Button> _regalosBtn;
  Ref<GameObject> _panelRegaloSeleccionado;
  std::vector<Ref<Text>> _regalosTxt;
  std::vector<Ref<Image>> _regalosImg;
  Ref<Behaviour> regalosManager;
  std::vector<Ref<Text>> _botonesTxt;
  // The gift panel's way back to the main scene, held while gifts wait.
  Ref<Button> _btnVolverRegalos;
  // The menu's line for a world that cannot be played.
  Ref<Text> _textoError;
  // The menu's picture and name of the world a game will be played in.
  Ref<Image> _mundoMenuImg;
  Ref<Text> _nombreMundoMenuText;

  // Accessors of the other controllers.
  const IDIOMA& IdiomaActual() const { return _idiomaActual; }
  GameObject* AnimRegalo() const { return _imgRegalo.get(); }
  GameObject* TxtRegalo() const { return _txtRegalo.get(); }
  const Mundo& MundoActual() const { return _mundoActual; }
  int IndiceMundoActual() const { return indiceMundo_; }
  Button* RegalosBtn() const { return _regalosBtn.get(); }
  GameObject* PanelRegaloSeleccionado() const { return _panelRegaloSeleccionado.get(); }
  const std::vector<Ref<Text>>& RegalosTxt() const { return _regalosTxt; }
  const std::vector<Ref<Image>>& RegalosImg() const { return _regalosImg; }
  GameObject* Cat() const { return _cat.get(); }
  // A game ended with gifts to hand out: the gift controller (a folder
  // above this one, wired as regalosManager in the scene data) listens.
  Signal<> giftsWon;

  // Screens.
  void IniciarMinijuegoSeleccionado();
  void AbrirPanelSeleccionarMundo();
  void SeleccionarMundo();
  bool estaPanelMundoAbierto() const;
  // "Derecha" or "Izquierda" shows the next or previous world, wrapping; any
  // other text shows the current one again.
  void CambiarMundo(std::string direccion);
  bool EsMundoDesbloqueado(const std::string& nombreMundo) const;
  void SetButtonParaAbrirMundo(bool sePuedeDesbloquear);
  // An empty text hides the menu's error line.
  void MostrarErrorMundo(const std::string& mensaje);

  // The game.
  void IniciarGameplayMinijuego();
  void FinalizarGameplayMinijuego();
  void EsconderItemsDeJuego();

  // The gift panel.
  void CambiarRewardsGainedText(int cantidadRewards);
  void ponerTextoRegalos(const std::string& txt);
  void AbrirRecompenzas();
  void CerrarRecompenzas();
  void CerrarRegalos_anim();
  // While gifts wait to be claimed the way back is held, so none is lost.
  void RetenerVolver(bool retener);
  void ReiniciarGameplayMinijuego();
  void ReiniciarEscenaMinijuego();
  void CambiarEscena();
  // Back closes the world panel; the gift panel keeps it until its gifts
  // are claimed, then leaves; on the menu and during a game it leaves as the
  // back button does (a game in progress ends with it).
  void onBackKey() override;

  void awake() override;
  void start() override;

 private:
  void mostrarMundo(int indice);
  // The menu shows the world now current (stored).
  void mostrarMundoEnMenu();

  IDIOMA _idiomaActual;
  std::vector<SpritePtr> _arregloSpritesMundos;
  std::vector<Mundo> mundos_;
  Mundo _mundoActual;
  int indiceMundo_ = 0;
  int _limiteMaximoIndiceMundos = -1;
};

}  // namespace lf
