#pragma once
// The back key (Escape, or the desktop's back button): closes the top-most
// open panel, else goes back one screen (editor -> dress-up scene -> main
// menu), and on the main menu asks before quitting. The panels, screens and
// the buttons that close or leave them are named in the scene data, so the
// key takes exactly the path a tap on those buttons takes.

#include <vector>

#include "platform/core/core.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class Button;

class BackKeyController : public Behaviour, public BackKeyHandler {
  LF_BEHAVIOUR(BackKeyController)

 public:
  static void describe(TypeBuilder<BackKeyController>& t);

  // Panels that the key closes, each by pressing the button of the same index
  // (a panel without one keeps the key while it is open). A panel is open
  // while it is shown and takes presses (a faded-out tool panel does not).
  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<Button>> closeButtons;
  // Screens, in the order they are tested: the first one shown is left by
  // pressing the button of the same index.
  std::vector<Ref<GameObject>> screens;
  std::vector<Ref<Button>> backButtons;
  // The question asked before the game quits (shown by askToQuit).
  Ref<GameObject> quitQuestion;

  void onBackKey() override;
  // Shows the quit question (the main menu's back key, the settings' quit button).
  void askToQuit();
  // The quit question's answers.
  void confirmQuit();
  void cancelQuit();

 private:
  // The shown panel drawn last (on top), or -1.
  int topPanel() const;
};

}  // namespace lf
