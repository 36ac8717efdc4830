#pragma once
// Runs the dress-up chrome below the character: which group of part buttons
// is shown (five groups with tabs, or all of them), how many buttons a grid
// line holds for the screen's shape, how the item options scroll on a phone
// or a tablet, and the tool panels (colour, layers, opacity, position) opened
// and closed through their animation triggers.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class OrdenBotonesController : public Behaviour {
  LF_BEHAVIOUR(OrdenBotonesController)

 public:
  static void describe(TypeBuilder<OrdenBotonesController>& t);

  static constexpr int CABEZA = 0;
  static constexpr int CABELLO = 1;
  static constexpr int ADORNO_CABEZA = 2;
  static constexpr int ADORNO_MEDIO_CUERPO = 3;
  static constexpr int ADORNO_CUERPO = 4;
  static constexpr int ALL = 5;

  std::vector<Ref<GameObject>> cabeza;
  std::vector<Ref<GameObject>> cabello;
  std::vector<Ref<GameObject>> adornoCabeza;
  std::vector<Ref<GameObject>> adornoMedioCuerpo;
  std::vector<Ref<GameObject>> adornoCuerpo;
  Ref<GridLayoutGroup> panelPartes;
  Ref<ScrollRect> scrolOpciones;
  Ref<GridLayoutGroup> panelElementos;
  Ref<GameObject> personaje;
  Ref<GameObject> objBotones;
  Ref<GameObject> objColores;
  Ref<GameObject> objColoresLayers;
  // Tool panels and their animations, indexed by tool number.
  std::vector<Ref<GameObject>> botonesConfiObj;
  std::vector<Ref<Animator>> botonesConfi;
  // The animation of each group tab, indexed by group number.
  std::vector<Ref<Animator>> botones;

  int CURRENT_BUTTON = -1;
  float proporcion = 0;
  int tamIdeal = 0;
  int CURRENT_THEME = 0;

  // Opens, closes or switches tool panels; tool 1 (colour) toggles the colour panel.
  void mostrarPanel(int newButton);
  void cerrarPanelPos();
  // A group tab was pressed.
  void cambiarBotones(int theme);
  // The cycle button: the next group of 0, 1, 2, 3, 4, all, 0 ...
  void cambiarBotonesSiguiente();

  // The screen shape's rules, for a screen of height / width `ratio`.
  static int tamIdealPara(float ratio);
  static bool esTelefono(float ratio);
  // Buttons per grid line of a group.
  int tamanoCategoria(int theme) const;

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  // Raises the tab of group `theme` and lowers every other raised tab.
  void levantarPestana(int theme);
  // Which tabs are raised (fired "abrir" last), by group number.
  std::vector<bool> pestanaArriba_;
  bool relevantar_ = false;
  void cambiarBotones(int theme, bool activar);
  void esTabletoSmartphone();
  void dispararHerramienta(int newButton, const std::string& trigger);
  void disparar(const std::vector<Ref<Animator>>& lista, int i, const std::string& trigger);
  void contar(int n);
};

// Trigger name suffix of a tool panel.
std::string sufijoHerramienta(int tool);

}  // namespace lf
