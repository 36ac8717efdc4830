#pragma once
// The merge screen: the number of charges, the reward panel that shows a
// newly reached cat, the collection panel that the board fills with one
// entry per level, and the way back to the main scene once the board is
// stored. A panel opens by being shown and closes by its "isClose"
// animation, hidden half a second later; opening it again meanwhile keeps
// it open.

#include "i18n/idioma.h"
#include "platform/core/core.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class UIManagerMerge : public SingleInstance<UIManagerMerge>, public BackKeyHandler {
  LF_BEHAVIOUR(UIManagerMerge)

 public:
  static void describe(TypeBuilder<UIManagerMerge>& t);

  // Seconds between a panel's closing animation and its hiding.
  static constexpr float kPanelHideDelay = 0.5f;

  Ref<GameObject> _panelRecompenzas;
  // Template of a collection entry: its own image, a child image "ImgCat" and a text.
  Ref<GameObject> _panelGatitoPrefab;
  Ref<Animator> _spawnCatAnimator;
  // The list that receives the collection entries.
  Ref<GameObject> _panelGatitoPadre;
  Ref<GameObject> _panelGatitos;
  Ref<Image> _imagenRecompenza;
  Ref<Text> _textoRecompenza;
  Ref<Text> _cargasDisponiblesParaSpawnText;
  Ref<Text> _cats;
  // The texts of the stored language, read when the scene starts.
  IDIOMA idiomaActual;

  Image* ImagenRecompenza() const { return _imagenRecompenza.get(); }
  Text* TextoRecompenza() const { return _textoRecompenza.get(); }
  const IDIOMA& IdiomaActual() const { return idiomaActual; }
  Animator* SpawnCatAnimator() const { return _spawnCatAnimator.get(); }
  GameObject* PanelGatitoPrefab() const { return _panelGatitoPrefab.get(); }
  GameObject* PanelGatitoPadre() const { return _panelGatitoPadre.get(); }
  // The cat image of a collection entry (a copy of _panelGatitoPrefab), or null.
  Image* EntryCatImage(GameObject& entry) const;
  static constexpr ObjectName kEntryCatImage = ObjectName::childOf("_panelGatitoPrefab", "ImgCat");

  void ActualizarCargasDisponiblesParaSpawnText(int cantidad);
  void AbrirRecompenzas();
  void CerrarRecompenzas();
  void CerrarRecompenzas_anim();
  void AbrirGatitos();
  void CerrarGatitos();
  void CerrarGatitos_anim();
  // Stores the board, then goes back to the main scene.
  void CambiarEscena();

  // Back closes the panel on top, else leaves as the back button does.
  void onBackKey() override;

  void awake() override;
  void start() override;

 private:
  void openPanel(const Ref<GameObject>& panel, const char* hideStep);
  void closePanel(const Ref<GameObject>& panel, const char* hideStep);
};

}  // namespace lf
