#pragma once
// The controller of the main scene's screens: the main menu, the switch
// between the single-character editor and the scene of several characters,
// the store, reward and magic-word panels and the capture overlay. A panel
// opens by being shown and closes by its "isClose" animation, hidden half a
// second later; opening it again meanwhile keeps it open.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class UIManagerDressUp : public SingleInstance<UIManagerDressUp> {
  LF_BEHAVIOUR(UIManagerDressUp)

 public:
  static void describe(TypeBuilder<UIManagerDressUp>& t);

  // Seconds between a panel's closing animation and its hiding.
  static constexpr float kPanelHideDelay = 0.5f;
  // Seconds the main menu's closing animation plays before the menu hides.
  static constexpr float kMenuHideDelay = 0.2f;

  Ref<GameObject> _panelTienda;
  Ref<Image> _imgMusic;
  Ref<Image> _imgSounds;
  Ref<GameObject> _panelStart;
  Ref<GameObject> _panelBackground;
  Ref<GameObject> _panelPartesEditor;
  Ref<GameObject> _panelPartesMulti;
  Ref<GameObject> _panelPrincipal;
  Ref<GameObject> botonesMulti;
  Ref<GameObject> botonesEditor;
  Ref<GameObject> botonesColor;
  Ref<GameObject> personaje;
  Ref<GameObject> personajes;
  // Editor overlays opened from the editor's own bar (the layer menu, the
  // palette bubble): hidden when the editor is left, or they would stay over
  // the scene with no button to close them.
  std::vector<Ref<GameObject>> editorOverlays;
  bool esEditor = false;
  Ref<GameObject> _panelRecompenzazDressup;
  Ref<GameObject> _panelRegaloSeleccionado;
  Ref<GameObject> _cat;
  std::vector<Ref<Image>> _imgRegalo;
  Ref<Button> _btnClaimItem;
  Ref<Text> _panelRecompenzasText;
  Ref<GameObject> _panelInfoMagicWord;
  Ref<InputField> _txtMagicWord;
  Ref<Text> _txtisWrong;
  Ref<Text> _txtInfoMagicWordTittle;
  Ref<Text> _txtInfoMagicWordSubtittle;
  Ref<GameObject> btnFreePack;
  Ref<GameObject> btnFreeItem;
  Ref<GameObject> _panelParaCaptura;

  GameObject* Personaje() const { return personaje.get(); }
  GameObject* Personajes() const { return personajes.get(); }
  GameObject* PanelRegaloSeleccionado() const { return _panelRegaloSeleccionado.get(); }
  GameObject* Cat() const { return _cat.get(); }
  const std::vector<Ref<Image>>& ImgRegalo() const { return _imgRegalo; }
  Button* BtnClaimItem() const { return _btnClaimItem.get(); }
  Text* PanelRecompenzasText() const { return _panelRecompenzasText.get(); }
  InputField* TxtMagicWord() const { return _txtMagicWord.get(); }
  Text* TxtisWrong() const { return _txtisWrong.get(); }
  Text* TxtInfoMagicWordTittle() const { return _txtInfoMagicWordTittle.get(); }
  Text* TxtInfoMagicWordSubtittle() const { return _txtInfoMagicWordSubtittle.get(); }
  GameObject* BtnFreePack() const { return btnFreePack.get(); }
  GameObject* BtnFreeItem() const { return btnFreeItem.get(); }

  // Screens.
  void abrirMain();
  void abrirMainAnim();
  void abrirDressup();
  void cerrarPanelMainAnim();
  // "editor" or "multi"; any other text changes nothing.
  void verEditorMulti(std::string tipo);
  void ocultarMostrarBotonesMulti();
  void abrirMiniJuegoBurbujas();
  void abrirMiniJuegoMerge();

  // Panels over any screen.
  void AbrirPanelTienda();
  void CerrarPanelTienda();
  void CerrarPanelTiendaAnim();
  void AbrirPanelRecompenzazDressup();
  void CerrarPanelRecompenzazDressup();
  void CerrarPanelRecompenzazDressupAnim();
  void SetButtonParaCerrar();
  void AbrirPanelFreePack();
  void CerrarPanelFreePack();
  void CerrarPanelFreePackAnim();
  void mostrarParaCaptura();

  void awake() override;
  void start() override;

 private:
  // Shows `panel` and drops a hide step still pending from closing it.
  void openPanel(const Ref<GameObject>& panel, const char* hideStep);
  // Fires "isClose" on the panel's animation and hides it later.
  void closePanel(const Ref<GameObject>& panel, const char* hideStep);
};

}  // namespace lf
