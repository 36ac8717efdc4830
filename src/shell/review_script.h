#pragma once
// Asks for a store review once the player has saved characters more than
// three times: at each start of the main scene (once the intro logo has
// gone), in the confirmation panel, until the player answers with either
// button. "Yes" opens the review page.

#include "platform/core/core.h"

namespace lf {

class ReviewScript : public Behaviour {
  LF_BEHAVIOUR(ReviewScript)

 public:
  static void describe(TypeBuilder<ReviewScript>& t);

  // The texts of the question, under the panel's card.
  static constexpr ObjectName kTitle = ObjectName::childOf("panelConfirmar", "Panel/texto1");
  static constexpr ObjectName kMessage = ObjectName::childOf("panelConfirmar", "Panel/texto2");

  Ref<GameObject> panelConfirmar;
  Ref<GameObject> btnRename;
  Ref<Button> btnAceptar;
  Ref<Button> btnCerrar;
  Ref<GameObject> inputP;
  bool needReview = false;

  // "Not now": never asks again.
  void noPreguntarDenuevo();
  // "Yes": never asks again and opens the review page.
  void PedirReview();

  void start() override;
  void update() override;

 private:
  void ask();
  void forgetQuestion();
  bool waiting_ = false;
  ListenerId onAccept_ = 0;
  ListenerId onClose_ = 0;
};

}  // namespace lf
