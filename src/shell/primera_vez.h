#pragma once
// The first-run walk-through: while the first-run flag is stored, every start
// of the main scene opens the settings panel; closing it opens the terms of
// service, and closing those opens the tutorial. The tutorial clears the flag
// when its last page is reached, so a player who leaves earlier sees the
// walk-through again at the next start.

#include "platform/core/core.h"

namespace lf {

class primeraVez : public Behaviour {
  LF_BEHAVIOUR(primeraVez)

 public:
  static void describe(TypeBuilder<primeraVez>& t);

  Ref<GameObject> panelTutorial;
  Ref<GameObject> panelSettings;
  Ref<GameObject> panelTermsOfService;

  // Hides the settings; during the first run the terms follow.
  void cerrarSettings();
  // During the first run the tutorial follows; the terms hide.
  void cerrarPanelTermsOfService();
  // Shows the tutorial during the first run only.
  void abrirTutorial();
  void cerrarTermsOfservice();
  // Kept for the scene data that binds it; the terms open through their own button.
  void abrirTermsOfService() {}

  void start() override;

 private:
  static bool firstRun();
};

}  // namespace lf
