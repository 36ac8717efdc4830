#pragma once
// The four pages of "how to use": a title, an instruction and a picture per
// page, paged with the arrows. Reaching the last page ends the first run
// (the close button shows then; during the first run it is hidden). The
// texts follow a change of language while the panel is open.

#include <array>
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class tutorial : public Behaviour {
  LF_BEHAVIOUR(tutorial)

 public:
  static void describe(TypeBuilder<tutorial>& t);

  // Page numbers.
  static constexpr int SAVE = 0, DELETE = 1, EDIT = 2, DRAG = 3;
  static constexpr int kLastPage = DRAG;

  // Page titles and instructions of the current language, by page.
  std::vector<std::string> textos1 = std::vector<std::string>(5);
  std::vector<std::string> textos2 = std::vector<std::string>(5);
  Ref<Text> titulo;
  Ref<Text> texto1;
  Ref<Text> texto2;
  // One picture frame per page.
  std::vector<Ref<GameObject>> cuadros;
  int counter = 0;
  Ref<GameObject> btnCerrar;
  // One dot per page; the shown page's is lit.
  std::vector<Ref<Image>> puntos;
  Ref<GameObject> panelTutorial;
  Ref<GameObject> panelSettings;  // not used

  // Takes the texts of the language shown (also on every change of language).
  void EstablecerIdiomatutorial();
  void moverDerecha();
  void moverIzquierda();
  void cerrar();
  // Shows the panel from its first page, as a menu entry opens it again
  // after the first run (with its close button).
  void abrir();

  void start() override;
  void onDestroy() override;

 private:
  void showPage();
  ListenerId languageListener_ = 0;
};

}  // namespace lf
